#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zeltor::service {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}
    // SQLite's result code; 0 when the error did not come from SQLite.
    int Code() const { return code_; }
    // Another connection held the store, or a read snapshot went stale before a write.
    bool IsBusy() const;

private:
    int code_;
};

// Marks a bound SQL NULL.
struct SqlNull {};

// A prepared statement from the database's cache. Values are only ever bound, never spliced
// into the SQL text. Resets itself when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt);
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    template <typename... Args>
    Statement& BindAll(const Args&... args) {
        int index = 1;
        (BindOne(index++, args), ...);
        return *this;
    }

    // Binds one value to the numbered parameter `index` (from 1), for SQL whose
    // parameters are chosen at run time.
    template <typename T>
    Statement& BindAt(int index, const T& value) {
        BindOne(index, value);
        return *this;
    }

    // True while a row is available.
    bool Step();
    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;
    int ColumnCount() const;

private:
    void BindOne(int index, int64_t value);
    void BindOne(int index, int value) { BindOne(index, static_cast<int64_t>(value)); }
    void BindOne(int index, long long value) { BindOne(index, static_cast<int64_t>(value)); }
    void BindOne(int index, unsigned value) { BindOne(index, static_cast<int64_t>(value)); }
    void BindOne(int index, bool value) { BindOne(index, static_cast<int64_t>(value ? 1 : 0)); }
    void BindOne(int index, double value);
    void BindOne(int index, const std::string& value);
    void BindOne(int index, const char* value) { BindOne(index, std::string(value)); }
    void BindOne(int index, std::string_view value) { BindOne(index, std::string(value)); }
    void BindOne(int index, SqlNull);
    void BindOne(int index, const std::optional<int64_t>& value) {
        if (value) BindOne(index, *value); else BindOne(index, SqlNull{});
    }
    void BindBlob(int index, std::string_view value);
    friend class Database;

    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

// One SQLite connection, used by one thread at a time. Files are kept in WAL mode, so readers
// on other connections never wait and writers queue on SQLite's own lock (busy time-out).
class Database {
public:
    // ":memory:" opens a private in-memory database.
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // For fixed SQL without parameters (schema, transactions).
    void Exec(const std::string& sql);
    Statement Prepare(const std::string& sql);

    // Runs a statement with bound values; gives the number of changed rows.
    template <typename... Args>
    int Run(const std::string& sql, const Args&... args) {
        Statement st = Prepare(sql);
        st.BindAll(args...);
        while (st.Step()) {
        }
        return Changes();
    }

    // The first column of the first row, when there is one.
    template <typename... Args>
    std::optional<int64_t> QueryInt(const std::string& sql, const Args&... args) {
        Statement st = Prepare(sql);
        st.BindAll(args...);
        if (!st.Step() || st.IsNull(0)) return std::nullopt;
        return st.Int(0);
    }

    template <typename... Args>
    std::optional<std::string> QueryText(const std::string& sql, const Args&... args) {
        Statement st = Prepare(sql);
        st.BindAll(args...);
        if (!st.Step() || st.IsNull(0)) return std::nullopt;
        return st.Text(0);
    }

    // Inserts a blob as parameter 2 with an integer key as parameter 1.
    void RunWithBlob(const std::string& sql, int64_t key, std::string_view blob);

    int64_t LastInsertId() const;
    int Changes() const;
    bool IsMemory() const { return memory_; }
    const std::string& Path() const { return path_; }

private:
    sqlite3* db_ = nullptr;
    bool memory_ = false;
    std::string path_;
    std::map<std::string, sqlite3_stmt*> cache_;
};

enum class TransactionKind {
    // Takes the write lock at the first write; reads before it share a snapshot.
    Deferred,
    // Takes the write lock at once.
    Immediate,
};

// Rolls back unless Commit was called.
class Transaction {
public:
    explicit Transaction(Database& db, TransactionKind kind = TransactionKind::Immediate);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace zeltor::service
