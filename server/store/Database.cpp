#include "server/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_set>

namespace heartroom::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

int bind_value(sqlite3_stmt* statement, int position, const Json::Value& value) {
  if (value.isNull()) return sqlite3_bind_null(statement, position);
  if (!value.isString()) return sqlite3_bind_int64(statement, position, value.asInt64());
  return sqlite3_bind_text(statement, position, value.asCString(), -1, SQLITE_TRANSIENT);
}

Json::Value cell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return Json::Int64{sqlite3_column_int64(statement, column)};
    default:
      return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  }
}

/// The same text for the same name, kept to the end of the process: rows hold it without copies.
Json::StaticString lasting_name(const char* name) {
  static std::mutex mutex;
  static auto& names = *new std::unordered_set<std::string>;
  const std::scoped_lock lock(mutex);
  return Json::StaticString(names.emplace(name).first->c_str());
}

/// Makes the file if it is missing. SQLite gives the logs that it makes the file's own mode.
void keep_private(const std::string& path) {
  constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
  const bool made_private = file >= 0 && ::fchmod(file, kOwnerOnly) == 0;
  const int error = errno;
  if (file >= 0) ::close(file);
  if (!made_private) throw std::runtime_error(path + ": " + std::strerror(error));
  for (const char* log : {"-wal", "-shm"}) {
    std::error_code missing;
    std::filesystem::permissions(
        path + log, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        missing);
  }
}

Json::Value current_row(sqlite3_stmt* statement, const std::vector<Json::StaticString>& columns) {
  Json::Value row(Json::objectValue);
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    row[columns[column]] = cell(statement, column);
  }
  return row;
}

}  // namespace

struct Database::Checkpointer {
  Checkpointer(const std::string& path, LogBounds bounds) : bounds(bounds) {
    sqlite3* made = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &made, SQLITE_OPEN_READWRITE, nullptr);
    connection.reset(made);
    sqlite3_busy_timeout(made, kBusyTimeoutMs);
    // Until it has read the file, a connection does not know that the file has a log.
    if (result != SQLITE_OK ||
        sqlite3_exec(made, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      throw std::runtime_error(path + ": " + sqlite3_errmsg(made));
    }
    thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
  }

  static int on_commit(void* self, sqlite3* committer, const char*, int pages) {
    static_cast<Checkpointer*>(self)->committed(committer, pages);
    return SQLITE_OK;
  }

  /// Called by the thread that holds the database, after its commit.
  void committed(sqlite3* committer, int pages) {
    std::unique_lock lock(mutex);
    if (stage == Stage::kIdle && pages >= bounds.copy_from) {
      stage = Stage::kCopying;
      woken.notify_one();
    }
    if (stage == Stage::kCopying && pages >= bounds.ceiling) {
      copied.wait(lock, [this] { return stage == Stage::kCopied; });
    }
    if (stage != Stage::kCopied) return;
    stage = Stage::kIdle;
    lock.unlock();
    // No commit can come between, since this thread still holds the database, so the copy reaches
    // the log's end and the next transaction starts the log over. A passive copy never waits for a
    // lock, so the database is never held for a busy timeout.
    sqlite3_wal_checkpoint_v2(committer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }

  void run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (woken.wait(lock, stop, [this] { return stage == Stage::kCopying; })) {
      lock.unlock();
      // It copies what no reader still needs, and waits for nobody.
      sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                nullptr);
      lock.lock();
      stage = Stage::kCopied;
      copied.notify_one();
    }
  }

  /// The commits leave kIdle and kCopied, the thread beside leaves kCopying.
  enum class Stage { kIdle, kCopying, kCopied };

  const LogBounds bounds;
  std::unique_ptr<sqlite3, Closer> connection;
  std::mutex mutex;
  std::condition_variable_any woken;
  std::condition_variable copied;
  Stage stage = Stage::kIdle;
  /// Stopped and joined first.
  std::jthread thread;
};

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path) : path_(path) {
  // It holds the password hashes, whatever the umask or the folder's mode.
  keep_private(path);
  sqlite3* connection = nullptr;
  // A Transaction lets one thread at a time use the connection, so SQLite need not lock it too.
  const int result =
      sqlite3_open_v2(path.c_str(), &connection,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(connection);
  check(result == SQLITE_OK);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  // A commit reaches the write-ahead log before the reply leaves, so it outlives a killed process.
  run_script("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

Database::~Database() {
  if (checkpointer_) sqlite3_wal_hook(connection_.get(), nullptr, nullptr);
}

void Database::checkpoint_beside(LogBounds bounds) {
  // Otherwise the file would keep the size of the longest log, which a large transaction sets.
  const std::int64_t ceiling_bytes = std::int64_t{bounds.ceiling} * number("PRAGMA page_size");
  const std::string limit = "PRAGMA journal_size_limit = " + std::to_string(ceiling_bytes);
  check(sqlite3_exec(connection_.get(), limit.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
  checkpointer_ = std::make_unique<Checkpointer>(path_, bounds);
  sqlite3_wal_hook(connection_.get(), &Checkpointer::on_commit, checkpointer_.get());
}

void Database::run_script(Sql script) {
  check(sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr) == SQLITE_OK);
}

sqlite3_stmt* Database::started(const Statement& prepared_statement,
                                std::initializer_list<Json::Value> values) {
  sqlite3_stmt* statement = prepared_statement.handle.get();
  sqlite3_reset(statement);
  int position = 0;
  for (const auto& value : values) check(bind_value(statement, ++position, value) == SQLITE_OK);
  return statement;
}

Json::Value Database::query(Sql sql, std::initializer_list<Json::Value> values) {
  const Statement& prepared_statement = prepared(sql);
  sqlite3_stmt* statement = started(prepared_statement, values);

  Json::Value rows(Json::arrayValue);
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    rows.append(current_row(statement, prepared_statement.columns));
  }
  sqlite3_reset(statement);
  check(result == SQLITE_DONE);
  return rows;
}

std::vector<int> Database::first_column(Sql sql, std::initializer_list<Json::Value> values) {
  sqlite3_stmt* statement = started(prepared(sql), values);
  std::vector<int> column;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    const int type = sqlite3_column_type(statement, 0);
    const std::int64_t number = type == SQLITE_INTEGER ? sqlite3_column_int64(statement, 0) : 0;
    if ((type != SQLITE_INTEGER && type != SQLITE_NULL) || number != static_cast<int>(number)) {
      sqlite3_reset(statement);
      throw std::runtime_error(path_ + ": " + sql.text + " gave no whole number");
    }
    column.push_back(static_cast<int>(number));
  }
  sqlite3_reset(statement);
  check(result == SQLITE_DONE);
  return column;
}

const Database::Statement& Database::prepared(Sql sql) {
  Statement& statement = statements_[sql.text];
  if (!statement.handle) {
    sqlite3_stmt* made = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &made, nullptr) == SQLITE_OK);
    statement.handle.reset(made);
    for (int column = 0; column < sqlite3_column_count(made); ++column) {
      statement.columns.push_back(lasting_name(sqlite3_column_name(made, column)));
    }
  }
  return statement;
}

int Database::changed_rows() const { return sqlite3_changes(connection_.get()); }

void Database::roll_back() noexcept {
  if (sqlite3_get_autocommit(connection_.get())) return;
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::check(bool succeeded) const {
  if (!succeeded) throw std::runtime_error(path_ + ": " + sqlite3_errmsg(connection_.get()));
}

void ArrivalLock::lock() {
  std::unique_lock lock(mutex_);
  const std::uint64_t ticket = next_++;
  turn_.wait(lock, [&] { return serving_ == ticket; });
}

void ArrivalLock::unlock() {
  {
    const std::scoped_lock lock(mutex_);
    ++serving_;
  }
  turn_.notify_all();
}

Transaction::Transaction(Database& database) : database_(database), lock_(database.lock_) {
  database_.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (lock_) database_.roll_back();
}

void Transaction::commit() { database_.run("COMMIT"); }

void Transaction::step_aside(const std::function<void()>& slow_work) {
  database_.roll_back();
  lock_.unlock();
  slow_work();
  lock_.lock();
  database_.run("BEGIN IMMEDIATE");
}

}  // namespace heartroom::server
