#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/wire/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace heartroom::server {

/// A statement's text. It must be a constant, so nothing that a player sends can become SQL.
struct Sql {
  consteval Sql(const char* text) : text(text) {}
  const char* text;
};

/// When the write-ahead log is copied back into the file, in pages of the log.
struct LogBounds {
  /// SQLite's own threshold.
  int copy_from = 1000;
  /// 16 MiB. The file is cut back to this when the log starts over.
  int ceiling = 4096;
};

/// A lock that lets its waiters in in the order in which they came, so that commands reach the
/// database in the order in which the listener started them, and none is passed over.
class ArrivalLock {
 public:
  void lock();
  void unlock();

 private:
  std::mutex mutex_;
  std::condition_variable turn_;
  std::uint64_t next_ = 0;
  std::uint64_t serving_ = 0;
};

/// One SQLite connection with its prepared statements. Threads use it only inside a Transaction.
/// Every failure throws std::runtime_error.
class Database {
 public:
  explicit Database(const std::string& path);
  ~Database();

  /// Copies the write-ahead log into the file on a thread with a connection of its own, so that no
  /// command waits for the bulk of the copy. Commits go on meanwhile, so the commit after the copy
  /// copies what they added, which lets the next transaction start the log over. Past the ceiling a
  /// commit also waits for the copy: however fast commits come, the log never holds much more.
  void checkpoint_beside(LogBounds bounds = {});

  /// Several statements without parameters.
  void run_script(Sql script);

  /// An array with one object per row, keyed by column name.
  template <typename... Values>
  Json::Value rows(Sql sql, const Values&... values) {
    return query(sql, {to_json(values)...});
  }

  /// The first row, or null.
  template <typename... Values>
  Json::Value row(Sql sql, const Values&... values) {
    Json::Value found = rows(sql, values...);
    return found.empty() ? Json::Value() : std::move(found[0U]);
  }

  /// The only column of every row.
  template <typename... Values>
  std::vector<int> numbers(Sql sql, const Values&... values) {
    return first_column(sql, {to_json(values)...});
  }

  /// The only column of the first row, or 0.
  template <typename... Values>
  int number(Sql sql, const Values&... values) {
    const std::vector<int> column = numbers(sql, values...);
    return column.empty() ? 0 : column.front();
  }

  /// Returns whether any row changed.
  template <typename... Values>
  bool run(Sql sql, const Values&... values) {
    rows(sql, values...);
    return changed_rows() > 0;
  }

 private:
  friend class Transaction;

  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  struct Checkpointer;

  struct Statement {
    std::unique_ptr<sqlite3_stmt, Closer> handle;
    /// The result's column names, which never change while the program runs.
    std::vector<Json::StaticString> columns;
  };

  Json::Value query(Sql sql, std::initializer_list<Json::Value> values);
  /// Without making a row of each: NULL is 0, and anything but a whole number in range throws.
  std::vector<int> first_column(Sql sql, std::initializer_list<Json::Value> values);
  sqlite3_stmt* started(const Statement& statement, std::initializer_list<Json::Value> values);
  const Statement& prepared(Sql sql);
  int changed_rows() const;
  void roll_back() noexcept;
  void check(bool succeeded) const;

  std::string path_;
  ArrivalLock lock_;
  std::unique_ptr<sqlite3, Closer> connection_;
  std::unordered_map<const char*, Statement> statements_;
  std::unique_ptr<Checkpointer> checkpointer_;
};

/// Sole use of the database. What is not committed is rolled back.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();

  void commit();

  /// Lets other commands run during slow work. Call it before changing anything, and read again
  /// whatever may have changed meanwhile.
  void step_aside(const std::function<void()>& slow_work);

 private:
  Database& database_;
  std::unique_lock<ArrivalLock> lock_;
};

}  // namespace heartroom::server
