// Linked into every test executable: the environment the tests need whichever way they are
// started (ctest, by hand, or by the test discovery at build time). A value already set wins.

#include <cstdlib>

namespace {
struct TestEnvironment {
    TestEnvironment() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The tests run as root in CI, where Qt WebEngine refuses its sandbox.
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    }
} const environment;
}  // namespace
