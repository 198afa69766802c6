#pragma once
// Reads a key/value table from a JSON text asset among the resources ({"ConfigInfo": [{"Key": ...,
// "Value": ...}]}) into one static map shared by every instance: each construction replaces the map with
// the table it reads. The form manager reads its form path table with it.
#include <memory>
#include <string_view>

#include "framework/IConfigManager.h"
#include "framework/KetValuesInfo.h"

class ConfigManagerByJson : public IConfigManager {
public:
    // Written between the type name and the path when the table can't be read, and before a key given
    // twice.
    static constexpr std::string_view ParseFailedText = ": can't read the key/value table at ";
    static constexpr std::string_view DuplicateKeyText = ": key given twice in the key/value table: ";

    // Replaces the shared map with a new empty one and reads the table at `jsonPath` into it. Throws
    // JsonAnlysisException when there is no text asset at the path or its text is not the expected JSON
    // (the map stays empty), or at a key given twice (the entries before it stay).
    explicit ConfigManagerByJson(std::string_view jsonPath);

    std::shared_ptr<const StringMap> AppString() const override { return _AppString; }
    int GetAppSettingMaxNumber() const override;
    // The map the latest construction filled (also when it raised part-way); nullptr before any.
    static std::shared_ptr<const StringMap> SharedAppString() { return _AppString; }

    // Parses the text of a table file; false when it is not the expected layout.
    static bool ParseTable(std::string_view text, KetValuesInfo& info);

private:
    void InitAndAnalysisJson(std::string_view jsonPath);

    static inline std::shared_ptr<StringMap> _AppString;
};
