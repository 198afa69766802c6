#pragma once
// Base of the reward tables: T the table, U its row type, V the key type. Instance() loads the table asset
// at TablePathPrefix followed by T's name on first use (and again while it is missing); the rows never
// change afterwards.
#include <algorithm>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/MMOTableFile.h"

template <typename T, typename U, typename V>
class MMOTableBase {
public:
    static constexpr std::string_view TablePathPrefix = "mmo/tables/";

    virtual ~MMOTableBase() = default;

    // The table, or nullptr while its asset cannot be loaded.
    static T* Instance() {
        if (!sInstance) {
            auto table = std::make_unique<T>();
            const bool loaded = MMOTableFile::Load(std::string(TablePathPrefix) + std::string(T::TypeName),
                                                   [&table](const nlohmann::json& json) {
                                                       U row;
                                                       if (!row.Read(json)) return false;
                                                       table->mDataList.push_back(std::move(row));
                                                       return true;
                                                   });
            if (loaded) sInstance = std::move(table);
        }
        return sInstance.get();
    }

    // The first row whose key is `pID`; nullptr when none.
    virtual const U* GetData(V pID) const {
        for (const U& row : mDataList)
            if (row.Key() == pID) return &row;
        return nullptr;
    }
    int Count() const { return static_cast<int>(mDataList.size()); }
    // The row at the index clamped into the table (the table must not be empty).
    const U& operator[](int pIndex) const {
        return mDataList[static_cast<size_t>(std::clamp(pIndex, 0, std::max(Count() - 1, 0)))];
    }
    std::vector<U> GetAll() const { return mDataList; }

    // Tests: rows from JSON text instead of the asset; Reset forgets the table.
    static T* LoadFromText(std::string_view text) {
        auto table = std::make_unique<T>();
        MMOTableFile::Parse(std::string(T::TypeName), text, [&table](const nlohmann::json& json) {
            U row;
            if (!row.Read(json)) return false;
            table->mDataList.push_back(std::move(row));
            return true;
        });
        sInstance = std::move(table);
        return sInstance.get();
    }
    static void ResetForTests() { sInstance.reset(); }

protected:
    std::vector<U> mDataList;

private:
    static inline std::unique_ptr<T> sInstance;
};
