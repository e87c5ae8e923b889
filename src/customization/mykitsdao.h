#pragma once

#include "storage/connection.h"
#include "storage/table.h"
#include "ui/customkit.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::storage {
class GameEnvironmentData;
}

namespace zorv::customization {

struct CustomKitRecord {
    std::int64_t id = 0;
    std::int64_t data1 = 0;
    std::int64_t data2 = 0;
    bool operator==(const CustomKitRecord&) const = default;
};

// Where the kit editor keeps a kit: the owned-kits table in the game, a spy in tests.
class KitStore {
public:
    virtual ~KitStore() = default;
    virtual std::optional<CustomKitRecord> get(std::int64_t id) const = 0;
    virtual std::int64_t insert(std::int64_t data1, std::int64_t data2) const = 0;
    virtual void update(std::int64_t id, std::int64_t data1, std::int64_t data2) const = 0;
};

// The player's own kits, table "MyCustomKit": one row per kit with its two stored words. Ids come
// from AUTOINCREMENT, so a deleted kit's id never names another kit later.
class MyKitsDao : public KitStore {
public:
    std::optional<CustomKitRecord> get(std::int64_t id) const override;
    std::int64_t insert(std::int64_t data1, std::int64_t data2) const override;
    // No row with the id: nothing changes.
    void update(std::int64_t id, std::int64_t data1, std::int64_t data2) const override;
    // Every kit in ascending id order, so the list can show the newest first.
    std::vector<CustomKitRecord> getAll() const;
    void remove(std::int64_t id) const;

    static storage::Table table() { return storage::Table("MyCustomKit"); }

private:
    storage::Connection open() const;
    CustomKitRecord record(const storage::Row& row) const;

    const storage::Column<qint64> m_id{"id"};
    const storage::Column<qint64> m_data1{"data1"};
    const storage::Column<qint64> m_data2{"data2"};
};

// Which kit the player wears: the stored kit whose id is the given wallet's kitId, else the
// default kit (also after the chosen kit was deleted).
class CustomKitHelper {
public:
    static ui::CustomKit makeDefaultKit();
    static ui::SerializedCustomKit defaultSerializedKit() { return makeDefaultKit().serialize(); }
    static ui::CustomKit currentKit(const storage::GameEnvironmentData& wallet);
    // The stored words unchanged, so a match record carries exactly what the player saved.
    static ui::SerializedCustomKit currentSerializedKit(const storage::GameEnvironmentData& wallet);
    static ui::SerializedCustomKit serialize(const ui::CustomKit& kit) { return kit.serialize(); }
    static ui::CustomKit makeKit(std::int64_t data1, std::int64_t data2) {
        return ui::CustomKit(0, ui::CustomKit::decodeParts(data1, data2));
    }
};

} // namespace zorv::customization
