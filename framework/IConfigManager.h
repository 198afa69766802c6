#pragma once
// A read-only table of text settings by key.
#include <map>
#include <memory>
#include <string>

class IConfigManager {
public:
    using StringMap = std::map<std::string, std::string, std::less<>>;

    virtual ~IConfigManager() = default;
    // The table; a caller that keeps the pointer keeps these contents even when the table is read again.
    virtual std::shared_ptr<const StringMap> AppString() const = 0;
    // The number of entries (0 when there are none).
    virtual int GetAppSettingMaxNumber() const = 0;
};
