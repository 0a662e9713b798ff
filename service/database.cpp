/*
 * Wraps a SQLite connection, its prepared statements and its transactions. Database compiles each
 * SQL text once, keeps it in cache_ and lends it out as a Statement, which is bound, stepped, read
 * and then reset for the next user. SQLite failures become DatabaseError carrying the result code.
 * A Transaction rolls back when it goes out of scope without a successful Commit.
 */
#include "service/database.h"

#include <sqlite3.h>

namespace zeltor::service {

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}

// The emptied source then skips its destructor's reset, which would otherwise rewind the statement
// under its new holder.
Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }

Statement::~Statement() {
    if (stmt_ != nullptr) {
        // Resets but does not finalise, since the cache owns the handle. The reset ends any
        // unfinished read, and clearing the bindings keeps old values out of the next use.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(std::string("sqlite step: ") + sqlite3_errmsg(db_), rc);
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::Text(int column) const {
    // Reading by pointer and size keeps zero bytes inside the value. NULL and an empty value both
    // come back as an empty string; IsNull tells them apart.
    const void* data = sqlite3_column_blob(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    if (data == nullptr || size <= 0) return std::string();
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

bool DatabaseError::IsBusy() const {
    // Extended codes hold the primary code in the low byte: 517 & 0xFF is 5, SQLITE_BUSY.
    int primary = code_ & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

static void Check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK) throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db), rc);
}

void Statement::BindOne(int index, int64_t value) { Check(db_, sqlite3_bind_int64(stmt_, index, value), "bind"); }
void Statement::BindOne(int index, double value) { Check(db_, sqlite3_bind_double(stmt_, index, value), "bind"); }
void Statement::BindOne(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may be gone before
    // Step.
    Check(db_, sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT), "bind");
}
void Statement::BindOne(int index, SqlNull) { Check(db_, sqlite3_bind_null(stmt_, index), "bind"); }
void Statement::BindBlob(int index, std::string_view value) {
    Check(db_, sqlite3_bind_blob64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT), "bind");
}

namespace {

// SQLite's allocation statistics take one process-wide lock on every allocation, which makes
// connections on many threads queue on it; the service never reads them.
void ConfigureOnce() {
    static const bool configured = [] {
        // Takes effect only before SQLite is initialised, so the Database constructor calls this
        // ahead of its open.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)configured;
}

}  // namespace

Database::Database(const std::string& path) : memory_(path == ":memory:"), path_(path) {
    ConfigureOnce();
    // NOMUTEX leaves out the connection's own lock, so two threads must not use one Database at
    // the same time.
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open can still leave a handle, and the destructor does not run when the
        // constructor throws. The message is copied first because it belongs to the handle.
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError("cannot open database " + path + ": " + message, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 10000);
    // SQLite keeps this setting per connection, so it is made on every open.
    Exec("PRAGMA foreign_keys = ON");
    if (!memory_) {
        Exec("PRAGMA journal_mode = WAL");
        // In WAL mode a commit that is not yet synced can only be lost with the machine, never corrupted.
        Exec("PRAGMA synchronous = NORMAL");
    }
}

Database::~Database() {
    // Statements go first: sqlite3_close refuses a connection that still has unfinalised ones.
    for (auto& entry : cache_) sqlite3_finalize(entry.second);
    sqlite3_close(db_);
}

void Database::Exec(const std::string& sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError("sqlite exec: " + message, rc);
    }
}

Statement Database::Prepare(const std::string& sql) {
    // The key is the exact SQL text. Two live Statements with the same text share one handle, so
    // stepping or ending one disturbs the other; finish the first before preparing it again.
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
        if (rc != SQLITE_OK) {
            throw DatabaseError(std::string("sqlite prepare: ") + sqlite3_errmsg(db_) + " in " + sql, rc);
        }
        it = cache_.emplace(sql, stmt).first;
    }
    return Statement(db_, it->second);
}

void Database::RunWithBlob(const std::string& sql, int64_t key, std::string_view blob) {
    Statement st = Prepare(sql);
    st.BindOne(1, key);
    st.BindBlob(2, blob);
    while (st.Step()) {
    }
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int Database::Changes() const { return sqlite3_changes(db_); }

// The transaction statements are prepared once per connection, like every other.
Transaction::Transaction(Database& db, TransactionKind kind) : db_(db) {
    // IMMEDIATE takes the write lock now, while DEFERRED waits until a statement needs a lock.
    db_.Run(kind == TransactionKind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

Transaction::~Transaction() {
    if (!done_) {
        // An exception leaving a destructor would end the program, so a failed rollback is
        // swallowed.
        try {
            db_.Run("ROLLBACK");
        } catch (const DatabaseError&) {
        }
    }
}

void Transaction::Commit() {
    db_.Run("COMMIT");
    // Set only after COMMIT succeeds; if it throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace zeltor::service
