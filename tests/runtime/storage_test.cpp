/*
 * Checks on a real file system that FolderStorage saves whole files, leaves alone what it cannot
 * read, and reports each trouble on stderr once. Each test gets a scratch folder of its own,
 * stages files there, calls read and write, and then compares the messages and what is left on
 * disk. Where a test lists the folder, a leftover temporary file would show up as an extra name.
 * The permission tests run the storage in a forked child without root's rights, and the failed
 * save comes from lowering the process's file size limit for a while.
 */
#include "runtime/storage.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

namespace kandoria {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no exception, so a comparison with the
// expected text fails in the ordinary way.
std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is closed, and its text written out, before the next
// statement looks at it. Text already in the file is replaced.
void put(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Counts line ends, so a last line without one is not counted.
int lines(const std::string& text) { return static_cast<int>(std::ranges::count(text, '\n')); }

// The constructor makes only the scratch folder, not folder(), because some tests check how the
// storage makes that one or put a file in its place.
class FolderStorageTest : public testing::Test {
 protected:
  FolderStorageTest() {
    std::string name = testing::TempDir() + "kandoria-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so it needs a writable string, and its
    // result points into that string. The name must be copied to scratch_ before the string goes.
    const char* made = mkdtemp(name.data());
    if (made == nullptr) throw std::runtime_error("cannot make a scratch folder");
    scratch_ = made;
  }
  ~FolderStorageTest() override { fs::remove_all(scratch_); }

  // The game's folder, and a place beside it that is not the game's.
  [[nodiscard]] fs::path folder() const { return scratch_ / "kandoria"; }
  [[nodiscard]] fs::path outside() const { return scratch_; }

  [[nodiscard]] std::vector<std::string> names_in_folder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) {
      names.push_back(entry.path().filename());
    }
    // A directory is listed in no particular order, so the names are sorted to compare with a
    // fixed list.
    std::ranges::sort(names);
    return names;
  }

 private:
  fs::path scratch_;
};

// Two levels are missing here, folder() and "deeper", and both must come out closed to everyone
// but their owner.
TEST_F(FolderStorageTest, AMissingFolderIsMadeForTheUserAloneAndTheFileReadsBack) {
  FolderStorage storage(folder() / "deeper");
  EXPECT_EQ(storage.read("a.ini"), std::nullopt);
  testing::internal::CaptureStderr();
  storage.write("a.ini", "[a]\nb=1\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(storage.read("a.ini"), "[a]\nb=1\n");
  for (const fs::path& made : {folder(), folder() / "deeper"}) {
    // The mask leaves only the nine permission bits, so that a set-group-id bit, for example, does
    // not matter.
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  }
}

// The limit on a file's size keeps a descent into a monster file from freezing the game, and what
// is in such a file may still matter to someone.
TEST_F(FolderStorageTest, AFileOverTheLimitIsToldOnceWithItsSizeAndNeverWrittenOver) {
  // The limit is 65536 bytes. A file of just that size is still read and saved, one byte more is
  // refused, and 100 << 20 is 104857600. An empty message marks the case that must work.
  const struct {
    std::uintmax_t size;
    const char* told;
  } cases[]{{FolderStorage::kLargestFile, ""},
            {FolderStorage::kLargestFile + 1, "65537 bytes, more than the 65536"},
            {std::uintmax_t{100} << 20, "104857600 bytes, more than the 65536"}};
  fs::create_directory(folder());
  for (const auto& [size, told] : cases) {
    const fs::path path = folder() / "a.ini";
    put(path, "[a]\nb=1\n");
    // Growing the file fills it with zero bytes after the eight that were put, so the start still
    // shows whether it was overwritten.
    fs::resize_file(path, size);  // sparse, so even the largest costs nothing on disk
    // Each case takes a new storage, because a complaint is expected once from each.
    FolderStorage storage(folder());
    testing::internal::CaptureStderr();
    // Two reads and two writes follow, yet only one message may come out of all four.
    for (int look = 0; look < 2; ++look) {
      const std::optional<std::string> text = storage.read("a.ini");
      EXPECT_EQ(text.has_value(), *told == '\0') << size;
      if (text) {
        EXPECT_TRUE(text->starts_with("[a]\nb=1\n") && text->size() == size) << size;
      }
    }
    storage.write("a.ini", "[a]\nb=2\n");
    storage.write("a.ini", "[a]\nb=3\n");
    const std::string said = testing::internal::GetCapturedStderr();

    if (*told == '\0') {
      EXPECT_EQ(said, "") << size;
      EXPECT_EQ(contents(path), "[a]\nb=3\n") << size;
    } else {
      EXPECT_EQ(said, "kandoria: cannot read " + path.string() + ": it holds " + told +
                          " that a file may hold; it is left as it is\n");
      EXPECT_EQ(fs::file_size(path), size);
      // Only the first eight bytes are read back, which spares loading the whole 100 MiB.
      std::string start(8, '\0');
      std::ifstream(path, std::ios::binary).read(start.data(), 8);
      EXPECT_EQ(start, "[a]\nb=1\n") << size;
    }
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"a.ini"});
  }
}

// A save that wrote through a fixed name such as "a.ini.new" would follow the link and overwrite
// the file outside, or would trip over the folder "b.ini.new". Both must survive, and both saves
// must still succeed without a word.
TEST_F(FolderStorageTest, NothingAtTheOldTemporaryNameIsFollowedOrRemoved) {
  fs::create_directory(folder());
  const fs::path elsewhere = outside() / "passwd";
  put(elsewhere, "root:x:0:0::/root:/bin/sh\n");
  fs::create_symlink(elsewhere, folder() / "a.ini.new");
  // The folder has something inside, so a plain remove of the name would fail, and a recursive one
  // would be noticed.
  fs::create_directories(folder() / "b.ini.new" / "keep");

  FolderStorage storage(folder());
  testing::internal::CaptureStderr();
  storage.write("a.ini", "[a]\nb=1\n");
  storage.write("b.ini", "[a]\nb=2\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  EXPECT_EQ(contents(elsewhere), "root:x:0:0::/root:/bin/sh\n");
  EXPECT_EQ(fs::read_symlink(folder() / "a.ini.new"), elsewhere);
  EXPECT_TRUE(fs::is_directory(folder() / "b.ini.new" / "keep"));
  EXPECT_EQ(contents(folder() / "a.ini"), "[a]\nb=1\n");
  EXPECT_EQ(contents(folder() / "b.ini"), "[a]\nb=2\n");
  EXPECT_EQ(names_in_folder(),
            (std::vector<std::string>{"a.ini", "a.ini.new", "b.ini", "b.ini.new"}));
}

TEST_F(FolderStorageTest, TwoCopiesSavingAtOnceAlwaysLeaveOneWholeFile) {
  // The texts are 187 and 8 bytes long and share no line, so a mixed or cut-off file equals
  // neither of them.
  const std::string texts[]{"[a]\n" + std::string(180, 'a') + "=1\n", "[b]\nb=2\n"};
  fs::create_directory(folder());
  // The file exists before the reader starts, so "(missing)" also counts as torn: a save must
  // never leave a moment without the file.
  FolderStorage(folder()).write("a.ini", texts[0]);

  std::atomic<bool> saving = true;
  // Only the reader thread touches this until it is joined, so it needs no lock.
  std::vector<std::string> torn;
  std::thread reader([&] {
    const FolderStorage storage(folder());
    while (saving) {
      const std::string text = storage.read("a.ini").value_or("(missing)");
      if (text != texts[0] && text != texts[1]) torn.push_back(text);
    }
  });
  std::vector<std::thread> copies;
  for (const std::string& text : texts) {
    // Each thread has a storage of its own, as two running copies of the game would. The reference
    // to the text stays valid because the array outlives the threads.
    copies.emplace_back([&] {
      FolderStorage storage(folder());
      for (int i = 0; i < 200; ++i) storage.write("a.ini", text);
    });
  }
  for (std::thread& copy : copies) copy.join();
  // The reader stops only after both writers are done, so it looks on for the whole time they
  // save.
  saving = false;
  reader.join();

  // gtest evaluates the message only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(torn.empty()) << torn.size() << " torn, such as '" << torn.front() << "'";
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"a.ini"});
}

// Anything but a link gives an empty path and no exception, so a link that was replaced by a file
// fails the comparison in still_there.
fs::path link_of(const fs::path& file) {
  std::error_code not_a_link;
  return fs::read_symlink(file, not_a_link);
}

// A way of standing in for a file that exists but cannot be read. As root, a file without read
// permission can still be read, so that case has a test of its own below.
struct Unreadable {
  // It becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Puts the obstacle at the file's path, where nothing exists yet.
  std::function<void(const fs::path& file)> stage;
  // Tells after the saves whether the obstacle is still what stage made.
  std::function<bool(const fs::path& file)> still_there;
};

class UnreadableFile : public FolderStorageTest, public testing::WithParamInterface<Unreadable> {};

// The read comes before each write, and the pair runs twice: the second round must neither repeat
// the message nor give up and overwrite the file.
TEST_P(UnreadableFile, IsToldOnceAndNeverWrittenOver) {
  fs::create_directory(folder());
  const fs::path file = folder() / "a.ini";
  GetParam().stage(file);
  FolderStorage storage(folder());
  testing::internal::CaptureStderr();
  for (int save = 0; save < 2; ++save) {
    EXPECT_EQ(storage.read("a.ini"), std::nullopt);
    storage.write("a.ini", "[a]\nb=1\n");
  }
  storage.write("b.ini", "[a]\nb=2\n");  // other files are saved as ever
  const std::string told = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(GetParam().still_there(file));
  EXPECT_EQ(lines(told), 1) << told;
  EXPECT_TRUE(told.starts_with("kandoria: cannot read " + file.string() + ": ")) << told;
  EXPECT_EQ(names_in_folder(), (std::vector<std::string>{"a.ini", "b.ini"}));
}

// The last function names each case after its obstacle, so that a failure reads as "Folder" or
// "NamedPipe" and not as an index.
INSTANTIATE_TEST_SUITE_P(
    Stagings, UnreadableFile,
    testing::Values(
        Unreadable{"Folder", [](const fs::path& file) { fs::create_directories(file / "keep"); },
                   [](const fs::path& file) { return fs::is_directory(file / "keep"); }},
        Unreadable{"LoopOfLinks",
                   [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
                   [](const fs::path& file) { return link_of(file) == file.filename(); }},
        // Opening it to read would wait for a writer.
        Unreadable{"NamedPipe",
                   [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
                   [](const fs::path& file) { return fs::is_fifo(file); }},
        // Reading it never ends.
        Unreadable{"LinkToDevZero",
                   [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                   [](const fs::path& file) { return link_of(file) == "/dev/zero"; }}),
    [](const auto& unreadable) { return std::string(unreadable.param.name); });

// Runs `body` in a child process as an unprivileged user, so that file permissions hold even when
// the tests run as root, and hands back what the body returned. The scratch folder is given to
// that user first, and whatever the child says on stderr goes where the parent's stderr goes.
std::string as_unprivileged(const fs::path& scratch, const std::function<std::string()>& body) {
  constexpr uid_t kNobody = 65534;
  const bool root = geteuid() == 0;
  if (root) {
    for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
      // lchown changes a link itself, where chown would change the file it points to, perhaps
      // outside the scratch folder.
      if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return "cannot give the files away";
    }
    if (chown(scratch.c_str(), kNobody, kNobody) != 0) return "cannot give the folder away";
  }
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "no pipe";
  // The child gets a copy of the parent's memory, so the body can use what it captured, but its
  // changes to variables are lost. Its only ways back are the pipe, stderr, the exit status and
  // the files.
  const pid_t child = fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::string said;
    // The order matters: once setuid has given up root, the groups could no longer be changed.
    // Without root the whole step is skipped, as the user is unprivileged already.
    if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      said = "cannot become an unprivileged user";
    } else if (access(scratch.c_str(), R_OK | W_OK | X_OK) != 0) {
      said = "the unprivileged user cannot reach " + scratch.string();
    } else {
      said = body();
    }
    const bool sent =
        ::write(pipe_ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    // _exit skips the exit handlers and the flushing of buffers copied from the parent, and the
    // child never returns into gtest or the fixture's destructor, which would remove the folder
    // under the parent.
    _exit(sent ? 0 : 1);
  }
  ::close(pipe_ends[1]);
  std::string said;
  char buffer[256];
  // A read of 0 means that every write end is closed, which is why the parent closes its own
  // first. An interrupted read is tried again, and any other error ends the loop.
  for (ssize_t got = 0; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) said.append(buffer, static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) break;
  }
  ::close(pipe_ends[0]);
  int status = 0;
  // Waiting after the pipe is drained means that a child with much to say cannot block on a full
  // pipe while the parent waits for it.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child that was killed by a signal, or that could not send its whole text, counts as failed
  // even if part of the text arrived.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed: " + said;
  return said;
}

TEST_F(FolderStorageTest, AFileWithoutReadPermissionIsNeverWrittenOver) {
  fs::create_directory(folder());
  const fs::path file = folder() / "a.ini";
  put(file, "[a]\nwins=12\n");
  fs::permissions(file, fs::perms::none);
  testing::internal::CaptureStderr();
  const std::string text = as_unprivileged(outside(), [&] {
    FolderStorage storage(folder());
    const std::optional<std::string> text = storage.read("a.ini");
    storage.write("a.ini", "[a]\nwins=0\n");
    return text.value_or("(missing)");
  });
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(text, "(missing)");
  // Without root, the parent needs this permission back to read the file itself.
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(contents(file), "[a]\nwins=12\n");
  EXPECT_EQ(told, "kandoria: cannot read " + file.string() +
                      ": Permission denied; it is left as it is\n");
}

TEST_F(FolderStorageTest, AFileSavedInAFolderThatCannotBeSyncedIsToldAsSaved) {
  fs::create_directory(folder());
  put(folder() / "a.ini", "[a]\nb=1\n");
  // Files can be made and renamed in a folder that cannot be read, but it cannot be opened to sync.
  fs::permissions(folder(), fs::perms::owner_write | fs::perms::owner_exec);
  testing::internal::CaptureStderr();
  // The body returns an empty string, so any text in the result is a failure of the staging or of
  // the child.
  const std::string failed = as_unprivileged(outside(), [&] {
    FolderStorage(folder()).write("a.ini", "[a]\nb=2\n");
    return std::string();
  });
  const std::string told = testing::internal::GetCapturedStderr();
  // This comes before the checks because listing the folder below, and removing it at the end of
  // the test, need read permission.
  fs::permissions(folder(), fs::perms::owner_all);
  EXPECT_EQ(failed, "");
  EXPECT_EQ(contents(folder() / "a.ini"), "[a]\nb=2\n");
  EXPECT_EQ(told, "kandoria: saved " + (folder() / "a.ini").string() +
                      ", but cannot sync its folder, so a power cut may undo it: "
                      "Permission denied\n");
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"a.ini"});
}

// Files may grow no larger than this for as long as it lives, and writing past it fails.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
    // limit again without privileges.
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    // By default this signal ends the process. Ignored, it lets the write fail with "File too
    // large" instead.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  // A copy would put the old limit back a second time, perhaps while another one is still in
  // force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

TEST_F(FolderStorageTest, AFailedSaveKeepsTheOldFileAndIsToldOncePerFileAndCause) {
  fs::create_directory(folder());
  FolderStorage storage(folder());
  storage.write("a.ini", "old");
  // This makes 6 + 2000 + 1 = 2007 bytes, about twice the limit of 1000, while "old" was saved
  // before the limit applied.
  const std::string too_long = "[a]\nb=" + std::string(2000, '1') + "\n";
  testing::internal::CaptureStderr();  // into a file, which the limit leaves room for
  {
    const FileSizeLimit limit(1000);
    for (int attempt = 0; attempt < 2; ++attempt) {
      // Two files fail twice each with the same cause, which must give two messages, not four.
      storage.write("a.ini", too_long);
      storage.write("b.ini", too_long);
    }
  }
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, "kandoria: cannot save " + (folder() / "a.ini").string() +
                      ": File too large\nkandoria: cannot save " + (folder() / "b.ini").string() +
                      ": File too large\n");
  EXPECT_EQ(storage.read("a.ini"), "old");
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"a.ini"});
}

TEST_F(FolderStorageTest, AFolderThatCannotBeMadeIsNamedOnce) {
  // With a plain file in the middle of the path, the folder below it cannot be made, even by root.
  put(folder(), "a file, where the folder should be");
  const fs::path below = folder() / "deeper";
  FolderStorage storage(below);
  testing::internal::CaptureStderr();
  // Two names, one of them tried twice, must give one message, as the trouble lies with the folder
  // and not with a file.
  for (const char* name : {"a.ini", "b.ini", "a.ini"}) {
    EXPECT_EQ(storage.read(name), std::nullopt);
    storage.write(name, "[a]\nb=1\n");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kandoria: cannot make the folder " + below.string() + ": Not a directory\n");
  EXPECT_EQ(contents(folder()), "a file, where the folder should be");
}

TEST_F(FolderStorageTest, NoFolderHoldsNothingAndTakesNothing) {
  fs::create_directory(folder());
  const fs::path before = fs::current_path();
  fs::current_path(folder());
  // The current folder now holds an a.ini, so a storage that looked there would wrongly find it.
  put("a.ini", "[a]\nb=1\n");
  FolderStorage storage("");
  testing::internal::CaptureStderr();
  EXPECT_EQ(storage.read("a.ini"), std::nullopt);
  storage.write("b.ini", "[a]\nb=2\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kandoria: cannot save b.ini: there is no folder for it\n");
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"a.ini"});
  // The working directory belongs to the whole process, so later tests need it back, and this
  // folder is about to be removed.
  fs::current_path(before);
}

}  // namespace
}  // namespace kandoria
