#pragma once
// Several test classes share one test program. Built into one, QTEST_MAIN and its kin register
// the class under its source file's name (test_common_rules) instead of defining main(), and
// test_runner.cpp runs the class the command line names. Each run is one class in a process of
// its own, with the application object its macro asks for, as a program of its own would have.
// The build puts this header in front of every such test source.
#include <QtTest/qtest.h>  // its guard keeps the test's own #include <QtTest> from redefining the macros below

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define MORLA_TEST_APPLICATION QApplication
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#define MORLA_TEST_APPLICATION QGuiApplication
#else
#include <QCoreApplication>
#define MORLA_TEST_APPLICATION QCoreApplication
#endif

namespace TestRunner {
using Main = int (*)(int argc, char** argv);
bool add(const char* sourceFile, Main main);
}

#define MORLA_TEST_APPLICATION_SETUP(Application) \
    Application app(argc, argv);                  \
    app.setAttribute(Qt::AA_Use96Dpi, true);

#define MORLA_TEST_ENTRY(TestObject, ...)                                \
    static int morlaTestMain_##TestObject(int argc, char* argv[])        \
    {                                                                    \
        __VA_ARGS__                                                      \
        TestObject tc;                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                       \
        return QTest::qExec(&tc, argc, argv);                            \
    }                                                                    \
    [[maybe_unused]] static const bool morlaTestAdded_##TestObject =     \
        TestRunner::add(__FILE__, morlaTestMain_##TestObject);

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN
#define QTEST_MAIN(TestObject) MORLA_TEST_ENTRY(TestObject, MORLA_TEST_APPLICATION_SETUP(MORLA_TEST_APPLICATION))
#define QTEST_GUILESS_MAIN(TestObject) MORLA_TEST_ENTRY(TestObject, MORLA_TEST_APPLICATION_SETUP(QCoreApplication))
#define QTEST_APPLESS_MAIN(TestObject) MORLA_TEST_ENTRY(TestObject)
