/*
 * Keeps typed key/value pairs in one SQLite table through four prepared statements. Opening tries
 * the file, then a fresh file once a damaged one is out of the way, then an in-memory database.
 * Getters go through Load and changes through Run; both pass a failed call to Fail, which can swap
 * the store underneath them, so a statement pointer must not be used after Fail. Before another
 * database is opened, Close drops the connection and its statements.
 */
#include "engine/storage/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/FileIo.h"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// `value` has no declared type, so SQLite keeps each value in the type it was bound with.
constexpr const char* kStatementSql[] = {
    "SELECT value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

bool IsDamage(int rc) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so `text` must stay valid until
// the statement is done with it. Load and Run reset the statement and clear its bindings before
// they return.
int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty text must stay an empty text.
    return sqlite3_bind_text64(s, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Runs a one-statement pragma or schema line; `first` receives the first column of the first row.
int Execute(sqlite3* db, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (first && first->empty()) {
            const unsigned char* text = sqlite3_column_text(s, 0);
            *first = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The store holds the player's e-mail and login type. SQLite creates a missing store 0644 and gives
// its log and shared-memory files the store's mode, so the store is made owner-only first, and
// the files of an older, wider store are narrowed.
void MakeOwnerOnly(const std::filesystem::path& store) {
    // Creates an empty file when there is none, which SQLite accepts as a new database. The
    // descriptor is closed before SQLite opens the file, since closing any descriptor of a file
    // drops the process's POSIX locks on it.
    const int fd = ::open(store.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) ::close(fd);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path file = store;
        file += suffix;
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
            ::chmod(file.c_str(), st.st_mode & 0700);
    }
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) { Open(); }

Prefs::~Prefs() { Close(); }

void Prefs::Open() const {
    std::error_code ec;
    // These checks must come before TryOpen, which creates a missing file and would hide that
    // there was no store.
    if (!std::filesystem::exists(file_, ec))
        Log::Write("Prefs: no store at " + file_.string() + " yet; reading defaults");
    else if (std::filesystem::is_regular_file(file_, ec) && std::filesystem::file_size(file_, ec) == 0)
        Log::Write("Prefs: store " + file_.string() + " is empty; reading defaults");
    std::string folderError;
    if (file_.has_parent_path() && !storage_io::CreateFolders(file_.parent_path(), 0700, folderError))
        Log::Write("Prefs: " + folderError);

    OpenResult result = TryOpen(file_.string(), false);
    if (result == OpenResult::Damaged) result = ReplaceDamaged();
    if (result == OpenResult::Ok)
        persistent_ = true;
    else
        FallBackToMemory();
}

// On failure db_ and the statements prepared so far stay set; each path that tries again runs
// Close first.
Prefs::OpenResult Prefs::TryOpen(const std::string& target, bool inMemory) const {
    const std::string where = "Prefs: " + file_.string() + ": ";
    if (!inMemory) MakeOwnerOnly(target);
    int rc = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failed = [&](const char* step, int code) {
        Log::Write(where + step + " failed: " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)));
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return failed("opening", rc);
    sqlite3_extended_result_codes(db_, 1);

    if (!inMemory) {
        std::string mode;
        if ((rc = Execute(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failed("journal setup", rc);
        if (mode != "wal") Log::Write(where + "write-ahead log unavailable, journal mode is " + mode);
        // In write-ahead mode FULL syncs the log at each commit; with NORMAL a power cut could
        // undo the latest commits.
        if ((rc = Execute(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return failed("sync setup", rc);
        std::string check;
        if ((rc = Execute(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return failed("integrity check", rc);
        if (check != "ok") {
            Log::Write(where + "integrity check failed: " + check);
            return OpenResult::Damaged;
        }
    }
    if ((rc = Execute(db_, kSchema)) != SQLITE_OK) return failed("schema setup", rc);
    for (int i = 0; i < kStatementCount; ++i) {
        rc = sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr);
        if (rc == SQLITE_OK) continue;
        // A plain error here means the file holds some other table named like ours.
        OpenResult result = failed("preparing statements", rc);
        // For example, a "prefs" table without a `value` column passes CREATE TABLE IF NOT EXISTS
        // and then fails here with SQLITE_ERROR. Reporting it as Damaged gets the file moved aside
        // instead of dropping to memory on every run.
        return (rc & 0xff) == SQLITE_ERROR ? OpenResult::Damaged : result;
    }
    return OpenResult::Ok;
}

Prefs::OpenResult Prefs::ReplaceDamaged() const {
    Close();
    if (!MoveAside()) return OpenResult::Failed;
    return TryOpen(file_.string(), false);
}

void Prefs::FallBackToMemory() const {
    Close();
    // While this is false, setters return false even when the change was applied, and Fail no
    // longer tries to replace the file. Values already in the file are not carried over to memory.
    persistent_ = false;
    Log::Write("Prefs: cannot use " + file_.string() + "; keeping values in memory for this run only");
    TryOpen(":memory:", true);
}

void Prefs::Close() const {
    // Statements go first, because sqlite3_close_v2 keeps a connection alive while one is left
    // unfinalized. Finalizing or closing null does nothing, so Close may be repeated or follow a
    // TryOpen that stopped halfway.
    for (auto*& s : statements_) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool Prefs::MoveAside() const {
    namespace fs = std::filesystem;
    auto sibling = [](fs::path p, const char* suffix) { return p += suffix; };
    const fs::path aside = sibling(file_, ".corrupt");
    std::error_code ec;
    // The rename replaces an earlier ".corrupt" file, so at most one damaged store is kept. If it
    // fails, deleting the store still clears the way for a new one; only when both fail is the
    // path given up.
    fs::rename(file_, aside, ec);
    if (ec) {
        std::error_code removeError;
        fs::remove(file_, removeError);
        if (removeError) {
            Log::Write("Prefs: store " + file_.string() + " is damaged and cannot be moved aside: " + ec.message());
            return false;
        }
    }
    // The log and shared-memory files belong to the damaged file, not to the fresh one.
    fs::rename(sibling(file_, "-wal"), sibling(aside, "-wal"), ec);
    // This matters when the rename above failed: the fresh store must not start next to the old
    // store's log.
    fs::remove(sibling(file_, "-wal"), ec);
    fs::remove(sibling(file_, "-shm"), ec);
    fs::remove(sibling(file_, "-journal"), ec);
    Log::Write("Prefs: store " + file_.string() + " is damaged; moved it to " + aside.string() +
               " and started an empty store");
    return true;
}

bool Prefs::Fail(std::string_view action, int rc) const {
    Log::Write("Prefs: cannot " + std::string(action) + " in " + file_.string() + ": " +
               (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    // Errors that are not damage, such as a full disk or a locked file, leave the store as it is,
    // and the call is not retried.
    if (!IsDamage(rc) || !persistent_) return false;
    if (ReplaceDamaged() == OpenResult::Ok) return true;
    FallBackToMemory();
    return false;
}

std::optional<Prefs::Value> Prefs::Load(std::string_view key) const {
    sqlite3_stmt* s = statements_[kGet];
    if (!s) return std::nullopt;
    std::optional<Value> value;
    int rc = BindText(s, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_type(s, 0)) {
        case SQLITE_INTEGER: value = Value(std::int64_t{sqlite3_column_int64(s, 0)}); break;
        case SQLITE_FLOAT: value = Value(sqlite3_column_double(s, 0)); break;
        case SQLITE_TEXT: {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            // The byte count is asked for after the text, so it is the length of that UTF-8 text,
            // and it keeps embedded NULs. The copy is needed because the reset below invalidates
            // the pointer.
            value = Value(std::string(text ? text : "", text ? sqlite3_column_bytes(s, 0) : 0));
            break;
        }
        default: value = Value(); break;
        }
    }
    // The reset ends the read, and it must come before Fail, which may finalize this statement.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("read \"" + std::string(key) + "\"", rc);
    return value;
}

bool Prefs::Run(Statement which, std::string_view key, const Value& value) {
    static constexpr const char* kActions[] = {"read", "store", "delete", "clear all keys"};
    // The second attempt is for a damaged store that Fail has just replaced. The statement is
    // fetched again each time because the old pointers were finalized. The retried change lands in
    // an empty store, so the other keys are no longer there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* s = statements_[which];
        if (!s) return false;
        // The clear-all statement has no parameters, and binding to it would fail with
        // SQLITE_RANGE.
        int rc = which == kDeleteAll ? SQLITE_OK : BindText(s, 1, key);
        if (rc == SQLITE_OK && which == kSet) {
            if (auto* i = std::get_if<std::int64_t>(&value)) rc = sqlite3_bind_int64(s, 2, *i);
            else if (auto* d = std::get_if<double>(&value)) rc = sqlite3_bind_double(s, 2, *d);
            else if (auto* t = std::get_if<std::string>(&value)) rc = BindText(s, 2, *t);
        }
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc == SQLITE_DONE) return persistent_;
        std::string action = kActions[which];
        if (which != kDeleteAll) action += " \"" + std::string(key) + "\"";
        if (!Fail(action, rc)) return false;
    }
    return false;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    auto value = Load(key);
    auto* i = value ? std::get_if<std::int64_t>(&*value) : nullptr;
    // A stored integer that does not fit an int, such as 3000000000, gives the default instead of
    // a wrapped number.
    return i && *i >= INT_MIN && *i <= INT_MAX ? static_cast<int>(*i) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    auto value = Load(key);
    auto* d = value ? std::get_if<double>(&*value) : nullptr;
    return d ? static_cast<float>(*d) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Load(key);
    auto* t = value ? std::get_if<std::string>(&*value) : nullptr;
    return t ? std::move(*t) : std::string(defaultValue);
}

bool Prefs::SetInt(std::string_view key, int value) { return Run(kSet, key, Value(std::int64_t{value})); }
bool Prefs::SetFloat(std::string_view key, float value) { return Run(kSet, key, Value(double{value})); }
bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Run(kSet, key, Value(std::string(value)));
}

bool Prefs::HasKey(std::string_view key) const { return Load(key).has_value(); }
bool Prefs::DeleteKey(std::string_view key) { return Run(kDelete, key, Value()); }
bool Prefs::DeleteAll() { return Run(kDeleteAll, {}, Value()); }

bool Prefs::Save() {
    if (!persistent_ || !db_) return false;
    // PASSIVE copies what it can without waiting for other connections, so SQLITE_OK does not
    // promise that the whole log was copied. If Fail replaces a damaged store here, the result is
    // still false.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    Fail("save", rc);
    return false;
}

}  // namespace engine
