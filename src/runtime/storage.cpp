#include "runtime/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>

namespace kandoria {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() { return {errno, std::generic_category()}; }

// Closes a file descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  [[nodiscard]] int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// The text of a regular file of at most `most` bytes. When there is none, `trouble` says why if
// the file exists; it stays empty for a file that is missing.
std::optional<std::string> read_regular_file(const fs::path& path, std::size_t most,
                                             std::string& trouble) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno != ENOENT && errno != ENOTDIR) trouble = last_error().message();
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    trouble = last_error().message();
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    trouble = "not a regular file";
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(status.st_size) > most) {
    trouble = "it holds " + std::to_string(status.st_size) + " bytes, more than the " +
              std::to_string(most) + " that a file may hold";
    return std::nullopt;
  }

  std::string text(most + 1, '\0');  // one byte more tells a file that has grown past the limit
  std::size_t size = 0;
  while (size < text.size()) {
    const ssize_t got = ::read(file.get(), text.data() + size, text.size() - size);
    if (got == 0) break;
    if (got > 0) {
      size += static_cast<std::size_t>(got);
    } else if (errno != EINTR) {
      trouble = last_error().message();
      return std::nullopt;
    }
  }
  if (size > most) {
    trouble = "it has grown past the " + std::to_string(most) + " bytes that a file may hold";
    return std::nullopt;
  }
  text.resize(size);
  return text;
}

std::error_code write_all(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(file, text.data(), text.size());
    if (put > 0) {
      text.remove_prefix(static_cast<std::size_t>(put));
    } else if (errno != EINTR) {
      return last_error();
    }
  }
  return {};
}

// Makes the folder and any missing above it, for the user alone, as the XDG rules ask.
std::error_code make_folder(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) return last_error();
  }
  std::error_code error;
  if (!fs::is_directory(folder, error) && !error)
    error = make_error_code(std::errc::not_a_directory);
  return error;
}

// A renamed file is only sure to outlast a power cut once its folder is synced too.
std::error_code sync_folder(const fs::path& folder) {
  const Descriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (file.get() < 0) return last_error();
  // EINVAL: the file system has nothing to sync for a folder.
  if (::fsync(file.get()) != 0 && errno != EINVAL) return last_error();
  return {};
}

}  // namespace

std::optional<std::string> FolderStorage::read(std::string_view name) const {
  if (folder_.empty()) return std::nullopt;
  const fs::path path = folder_ / name;
  std::string trouble;
  std::optional<std::string> text = read_regular_file(path, kLargestFile, trouble);
  if (!trouble.empty()) {
    kept_as_they_are_.emplace(name);
    report("cannot read " + path.string() + ": " + trouble + "; it is left as it is");
  }
  return text;
}

void FolderStorage::write(std::string_view name, std::string_view text) {
  if (kept_as_they_are_.contains(name)) return;  // that was told when it was read
  if (folder_.empty()) {
    report("cannot save " + std::string(name) + ": there is no folder for it");
    return;
  }
  const fs::path path = folder_ / name;

  // The temporary takes a name that nothing holds yet, so nothing already there is followed or
  // removed, and two copies of the game saving at once each rename a whole file of their own.
  std::string temporary;
  const auto create_temporary = [&] {
    temporary = path.string() + ".XXXXXX";
    return ::mkostemp(temporary.data(), O_CLOEXEC);
  };
  int file = create_temporary();
  if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) {
    if (const std::error_code error = make_folder(folder_)) {
      report("cannot make the folder " + folder_.string() + ": " + error.message());
      return;
    }
    file = create_temporary();
  }
  if (file < 0) {
    report("cannot save " + path.string() + ": " + last_error().message());
    return;
  }

  std::error_code error = write_all(file, text);
  if (!error && ::fsync(file) != 0) error = last_error();
  if (::close(file) != 0 && !error) error = last_error();
  if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = last_error();
  if (error) {
    ::unlink(temporary.c_str());
    report("cannot save " + path.string() + ": " + error.message());
    return;
  }
  if (const std::error_code unsynced = sync_folder(folder_)) {
    report("saved " + path.string() +
           ", but cannot sync its folder, so a power cut may undo it: " + unsynced.message());
  }
}

void FolderStorage::report(const std::string& trouble) const {
  if (reported_.insert(trouble).second) std::cerr << "kandoria: " << trouble << '\n';
}

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
  const auto file = files_.find(name);
  if (file == files_.end()) return std::nullopt;
  return file->second;
}

void MemoryStorage::write(std::string_view name, std::string_view text) {
  files_[std::string(name)] = text;
}

}  // namespace kandoria
