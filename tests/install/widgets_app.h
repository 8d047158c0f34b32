// The window tests need one QApplication, made for the first of them and removed when the
// test program ends.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace zwp::test
{

class WidgetsApp : public ::testing::Environment
{
  public:
    static void ensure()
    {
        if (!app())
            app() = std::make_unique<QApplication>(argc(), argv());
    }
    void TearDown() override { app().reset(); }

  private:
    static std::unique_ptr<QApplication> &app()
    {
        static std::unique_ptr<QApplication> a;
        return a;
    }
    static int &argc()
    {
        static int n = 1;
        return n;
    }
    static char **argv()
    {
        static char name[] = "install_tests";
        static char *v[] = {name, nullptr};
        return v;
    }
};

inline ::testing::Environment *const widgetsAppEnvironment = ::testing::AddGlobalTestEnvironment(new WidgetsApp);

inline void widgetsApp() { WidgetsApp::ensure(); }

} // namespace zwp::test
