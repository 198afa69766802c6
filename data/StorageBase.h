#pragma once
// Base of a record that is saved whole in the save store and exists once per process. The first access
// loads it (or makes it with its first-run defaults); every change is written back with Save. Besides the
// record the store keeps a first-run flag and one flag per build identifier whose per-build hook ran.
//
// T derives from StorageBase<T>, has a public parameterless constructor, gives its store name as
// `static constexpr std::string_view TypeName`, and lists its fields with StoreFields (or gives
// ToJson/FromJson; see StoreCodec).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "common/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/SaveStore.h"

template <typename T>
class StorageBase {
public:
    // Key prefixes of the record, its first-run flag and its per-build flags.
    static constexpr std::string_view RecordKeyPrefix = "Storage_";
    static constexpr std::string_view FirstRunKeyPrefix = "StorageFirstDefault_";
    static constexpr std::string_view BuildKeyPrefix = "StorageBuildDefault_";
    // Written after every save; "{0}" is the record's name and "{1}" the size of its stored form in
    // bytes (never its contents: the record is the player's own data).
    static constexpr std::string_view SaveLogFormat = "StorageBase: saved {0} ({1} bytes)";
    // Written when the record is missing or can't be read although the first-run flag is set.
    static constexpr std::string_view MissingRecordText =
        "StorageBase: no readable record although the first-run defaults were applied before; applying them "
        "again for ";
    // Written when a stored record can't be read; it is kept under a set-aside key of its own.
    static constexpr std::string_view UnreadableRecordText =
        "StorageBase: stored record can't be read, kept under ";
    // Written when some fields of a stored record can't be read (each is logged and keeps its default); the
    // stored record as it was is kept under a set-aside key of its own.
    static constexpr std::string_view PartlyReadRecordText =
        "StorageBase: stored record read with defaults for the fields logged above, as it was kept under ";
    static constexpr std::string_view SetAsideKeySuffix = "_Unreadable";
    // Written when Save is asked before anything was loaded.
    static constexpr std::string_view SaveBeforeLoadText =
        "StorageBase: save before the first load ignored for ";

    virtual ~StorageBase() = default;

    // The loaded record; loads it on first use. Callers go through Instance on every access, since Load
    // replaces the object (one kept from before stays valid but stale).
    static std::shared_ptr<T> Instance() {
        if (!mInstance) Load();
        return mInstance;
    }

    // (Re)reads the record from the store and applies the hooks: with no readable record a new one gets
    // its first-run defaults; a build identifier seen for the first time runs the per-build hook. Ends with
    // a Save.
    static void Load() {
        const std::string recordKey = RecordKey();
        std::shared_ptr<T> record;
        if (engine::SaveStore::HasKey(recordKey)) {
            auto stored = std::make_shared<T>();
            const int defaultedBefore = engine::storage_detail::DefaultedFieldCount();
            if (engine::SaveStore::TryLoad(recordKey, *stored)) {
                record = std::move(stored);
                if (engine::storage_detail::DefaultedFieldCount() != defaultedBefore)
                    SetAside(recordKey, PartlyReadRecordText);
            } else {
                SetAside(recordKey, UnreadableRecordText);
            }
        }
        if (record) {
            mInstance = std::move(record);
        } else {
            mInstance = std::make_shared<T>();
            // A missing or unreadable record always starts from the first-run defaults: a record left in
            // its constructor state has no level map and no skins, which later lookups rely on.
            const std::string firstKey = FirstRunKey();
            if (engine::SaveStore::Load<bool>(firstKey, false))
                engine::Log::Warning(std::string(MissingRecordText) + std::string(T::TypeName));
            else
                engine::SaveStore::Save(firstKey, true);
            static_cast<StorageBase*>(mInstance.get())->InitFirstDefault();
        }

        const std::string buildKey = BuildKey();
        if (!engine::SaveStore::Load<bool>(buildKey, false)) {
            engine::SaveStore::Save(buildKey, true);
            static_cast<StorageBase*>(mInstance.get())->InitBuildDefault();
        }
        Save();
    }

    // Writes the record under its key, runs HandleSave and logs the stored record. Before the first load
    // there is nothing to write, and the stored record is left as it is. False when the store refused it.
    static bool Save() {
        if (!mInstance) {
            engine::Log::Warning(std::string(SaveBeforeLoadText) + std::string(T::TypeName));
            return false;
        }
        const std::string recordKey = RecordKey();
        const bool saved = engine::SaveStore::Save(recordKey, *mInstance);
        static_cast<StorageBase*>(mInstance.get())->HandleSave();
        size_t size = 0;
        engine::SaveStore::UseJson(recordKey, engine::SaveStore::kDefaultFile,
                                   [&](const nlohmann::json& value) { size = value.dump().size(); });
        engine::Log::Info(text::Fill(SaveLogFormat, {T::TypeName, std::to_string(size)}));
        return saved;
    }

    // Store keys of this record.
    static std::string RecordKey() { return std::string(RecordKeyPrefix) + std::string(T::TypeName); }
    static std::string FirstRunKey() { return std::string(FirstRunKeyPrefix) + std::string(T::TypeName); }
    static std::string BuildKey() {
        return std::string(BuildKeyPrefix) + std::string(T::TypeName) + engine::Platform::Get().BuildId();
    }

    // Tests only: forgets the loaded record without saving, as a new process would start.
    static void ResetInstanceForTests() { mInstance.reset(); }

protected:
    StorageBase() = default;
    StorageBase(const StorageBase&) = default;
    StorageBase& operator=(const StorageBase&) = default;
    StorageBase(StorageBase&&) = default;
    StorageBase& operator=(StorageBase&&) = default;

    // After every save.
    virtual void HandleSave() {}
    // Once per build identifier.
    virtual void InitBuildDefault() {}
    // When no readable record exists.
    virtual void InitFirstDefault() {}

private:
    // Keeps a record that could not be read whole under a key of its own (never one an earlier copy
    // holds), so neither the defaults nor the next save erase it for good.
    static void SetAside(const std::string& recordKey, std::string_view text) {
        const std::string asideKey = engine::SaveStore::SetAside(recordKey, SetAsideKeySuffix);
        engine::Log::Error(std::string(text) + asideKey);
    }

    static inline std::shared_ptr<T> mInstance;
};
