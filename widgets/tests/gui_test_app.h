#pragma once
// One QApplication for a GoogleTest program, made when the tests run (not when CTest only lists
// them, which happens without the offscreen platform set).

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

class GuiTestApp : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "gui_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

  private:
    std::unique_ptr<QApplication> m_app;
};

inline ::testing::Environment* const kGuiTestApp =
    ::testing::AddGlobalTestEnvironment(new GuiTestApp);

#include <QString>
#include <ostream>
// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
