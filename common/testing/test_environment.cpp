// Linked into every test executable: the environment the tests need whichever way they are
// started (ctest, by hand, or by the test discovery at build time). A value already set wins for
// the platform settings. HOME, the XDG folders, the temporary folder and PATH always point into a
// fresh folder of this process, removed when it ends: the user's settings, materials library and
// temporary files, or a suite installed on the PATH, never reach a test, and no test writes into
// the user's home. A test that needs another value sets it (ScopedEnvironmentVariable).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

struct TestEnvironment {
    TestEnvironment() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The tests run as root in CI, where Qt WebEngine refuses its sandbox.
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);

        // The one value read from outside: where scratch folders may be made at all.
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/suite-test-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("suite tests: no folder for the test environment");
            std::abort();
        }
        root = pattern;
        const struct {
            const char* variable;
            const char* folder;
        } owned[] = {{"HOME", "home"},
                     {"XDG_CONFIG_HOME", "home/.config"},
                     {"XDG_DATA_HOME", "home/.local/share"},
                     {"XDG_STATE_HOME", "home/.local/state"},
                     {"XDG_CACHE_HOME", "home/.cache"},
                     // The system-wide settings and data a program would read besides the user's.
                     {"XDG_CONFIG_DIRS", "etc/xdg"},
                     {"XDG_DATA_DIRS", "share"},
                     {"XDG_RUNTIME_DIR", "runtime"},
                     {"TMPDIR", "tmp"},
                     // Empty: a test that looks for a program puts it there or beside itself.
                     {"PATH", "bin"}};
        for (const auto& o : owned) {
            const fs::path p = fs::path(root) / o.folder;
            fs::create_directories(p);
            setenv(o.variable, p.c_str(), 1);
        }
        // Qt accepts a runtime folder only when nobody else may enter it.
        fs::permissions(fs::path(root) / "runtime", fs::perms::owner_all,
                        fs::perm_options::replace);
    }
    ~TestEnvironment() {
        // A forked child that exits without exec leaves its parent's folder alone.
        if (getpid() != owner) return;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::string root;
    const pid_t owner = getpid();
} const environment;

}  // namespace
