#pragma once
// Key/value preferences on one SQLite file (write-ahead log, synchronous FULL).
//
// Every Set/Delete is its own committed transaction before it returns, so a crash or a killed process
// loses nothing that was set. Calls are made on the main thread only; nothing is cached in memory.
//
// Types: each key holds one value of one type, the last one set. A getter reads only its own type:
// GetInt of a key holding a float or a string returns the default (HasKey is still true), and a Set of
// another type replaces the value. Floats are kept exactly; a NaN is stored as no value and so reads
// as the default.
//
// A missing or empty file reads as defaults (with a log line). A damaged file, or one that is not a
// preferences store, is logged, moved aside to "<file>.corrupt" and replaced by an empty store. If no
// file can be used at all (unwritable folder), values live in memory for this run: reads still see
// what was set, but setters return false and IsPersistent() is false.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Prefs {
public:
    // Opens (or creates) the store at `file`, creating its folder if needed. Never throws.
    explicit Prefs(std::filesystem::path file);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Each returns true once the change is committed to the file.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);  // true also when the key was absent
    bool DeleteAll();

    // Every change is already durable; this folds the write-ahead log into the main file.
    // Returns false when the store is not on disk.
    bool Save();

    bool IsPersistent() const { return persistent_; }
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    enum class OpenResult { Ok, Damaged, Failed };
    enum Statement { kGet, kSet, kDelete, kDeleteAll, kStatementCount };

    void Open() const;
    OpenResult TryOpen(const std::string& target, bool inMemory) const;
    OpenResult ReplaceDamaged() const;
    void FallBackToMemory() const;
    void Close() const;
    bool MoveAside() const;
    // nullopt: no such key; monostate: a value no getter reads.
    std::optional<Value> Load(std::string_view key) const;
    bool Run(Statement which, std::string_view key, const Value& value);
    // Logs a failed call; when the file turns out damaged, replaces the store. True when a retry may work.
    bool Fail(std::string_view action, int rc) const;

    std::filesystem::path file_;
    // Mutable because a read that finds the file damaged replaces the store.
    mutable sqlite3* db_ = nullptr;
    mutable sqlite3_stmt* statements_[kStatementCount] = {};
    mutable bool persistent_ = false;
};

}  // namespace engine
