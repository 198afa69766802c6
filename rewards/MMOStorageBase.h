#pragma once
// Base of the reward module's saved records: one instance of T per process, read lazily from the save
// store's default file under T's type name, saved whole on every change, with a data version that goes up
// by one on every save. Its first-default flag and per-build flags live in the preferences store. Every
// load ends with a save, so each process start that touches the record raises the version.
//
// T derives from MMOStorageBase<T>, has a public parameterless constructor, names its store key as
// `static constexpr std::string_view TypeName`, and lists its fields once with a private StoreFields (see
// StoreCodec) that befriends the base; the base adds the data version.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/StorageBase.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoreCodec.h"

template <typename T>
class MMOStorageBase {
public:
    // The flag keys share their prefixes with the game's own saved records.
    static constexpr std::string_view FirstDefaultKeyPrefix = StorageBase<UserData>::FirstRunKeyPrefix;
    static constexpr std::string_view BuildKeyPrefix = StorageBase<UserData>::BuildKeyPrefix;
    static constexpr std::string_view DataVersionField = "mDataVersion";
    // An unreadable stored record is kept under its key followed by this suffix.
    static constexpr std::string_view SetAsideKeySuffix = "_Unreadable";
    static constexpr std::string_view UnreadableText =
        "MMOStorageBase: stored record can't be read, kept under ";
    static constexpr std::string_view PartlyReadText =
        "MMOStorageBase: stored record read with defaults for the fields logged above, as it was kept under ";
    static constexpr std::string_view SaveBeforeLoadText =
        "MMOStorageBase: save before the first load ignored for ";

    virtual ~MMOStorageBase() = default;

    // The record, loaded on first use. Load replaces the object, so callers go through Instance each time.
    static std::shared_ptr<T> Instance() {
        if (!sInstance) Load();
        return sInstance;
    }

    // (Re)reads the record, applies the first-default and per-build hooks, and saves.
    static void Load() {
        const std::string key(T::TypeName);
        std::shared_ptr<T> record;
        if (engine::SaveStore::Exists() && engine::SaveStore::HasKey(key)) {
            auto stored = std::make_shared<T>();
            const int defaultedBefore = engine::storage_detail::DefaultedFieldCount();
            if (engine::SaveStore::TryLoad(key, *stored)) {
                record = std::move(stored);
                if (engine::storage_detail::DefaultedFieldCount() != defaultedBefore)
                    SetAside(key, PartlyReadText);
            } else {
                SetAside(key, UnreadableText);
            }
        }
        if (record) {
            sInstance = std::move(record);
        } else {
            sInstance = std::make_shared<T>();
            const std::string firstKey = FirstDefaultKey();
            if (engine::Prefs::GetInt(firstKey, 0) != 1) {
                engine::Prefs::SetInt(firstKey, 1);
                static_cast<MMOStorageBase*>(sInstance.get())->InitFirstDefault();
            }
        }
        const std::string buildKey = BuildKey();
        if (engine::Prefs::GetInt(buildKey, 0) != 1) {
            engine::Prefs::SetInt(buildKey, 1);
            static_cast<MMOStorageBase*>(sInstance.get())->InitBuildDefault();
        }
        Save();
    }

    // Raises the data version and writes the record under its key. False when nothing is loaded yet or
    // the store refused it (logged).
    static bool Save() {
        if (!sInstance) {
            engine::Log::Warning(std::string(SaveBeforeLoadText) + std::string(T::TypeName));
            return false;
        }
        static_cast<MMOStorageBase*>(sInstance.get())->mDataVersion += 1;
        return engine::SaveStore::Save(std::string(T::TypeName), *sInstance);
    }

    int64_t DataVersion() const { return mDataVersion; }

    static std::string FirstDefaultKey() {
        return std::string(FirstDefaultKeyPrefix) + std::string(T::TypeName);
    }
    static std::string BuildKey() {
        return std::string(BuildKeyPrefix) + std::string(T::TypeName) + engine::Platform::Get().BuildId();
    }

    // Store form (see StoreCodec): the data version and the record's own fields, an unset optional field
    // left out. Missing fields keep their defaults; a field of the wrong kind keeps its default too and is
    // logged (Load then sets the stored copy aside).
    void ToJson(nlohmann::json& out) const {
        engine::WriteField(out, DataVersionField, mDataVersion);
        T::StoreFields(static_cast<const T&>(*this), [&out](std::string_view name, const auto& field) {
            if constexpr (engine::storage_detail::IsOptional<std::remove_cvref_t<decltype(field)>>::value) {
                if (field) engine::WriteField(out, name, *field);
            } else {
                engine::WriteField(out, name, field);
            }
        });
    }
    bool FromJson(const nlohmann::json& in) {
        engine::ReadRecordField(in, DataVersionField, mDataVersion);
        T::StoreFields(static_cast<T&>(*this),
                       [&in](std::string_view name, auto& field) { engine::ReadRecordField(in, name, field); });
        return true;
    }

    // Tests only: forgets the loaded record without saving, as a new process would start.
    static void ResetInstanceForTests() { sInstance.reset(); }

protected:
    MMOStorageBase() = default;
    MMOStorageBase(const MMOStorageBase&) = default;
    MMOStorageBase& operator=(const MMOStorageBase&) = default;
    MMOStorageBase(MMOStorageBase&&) = default;
    MMOStorageBase& operator=(MMOStorageBase&&) = default;

    virtual void InitFirstDefault() {}
    virtual void InitBuildDefault() {}

private:
    // Keeps a record that could not be read whole under a key of its own, never over an earlier copy.
    static void SetAside(const std::string& key, std::string_view text) {
        const std::string asideKey = engine::SaveStore::SetAside(key, SetAsideKeySuffix);
        engine::Log::Error(std::string(text) + asideKey);
    }

    int64_t mDataVersion = 0;
    static inline std::shared_ptr<T> sInstance;
};
