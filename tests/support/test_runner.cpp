// The main() of a test program that holds several test classes: it runs the one named by the
// name it is started under (the build's link build/test_common_rules) or by its first argument
// (test_program test_common_rules -functions); the other arguments go to QtTest.
#include "tests/support/test_main.h"

#include <cstdio>
#include <map>
#include <string>

namespace {
std::map<std::string, TestRunner::Main>& mains()
{
    static std::map<std::string, TestRunner::Main> all;
    return all;
}

// "/src/tests/test_common_rules.cpp" and "./test_common_rules" both give "test_common_rules".
std::string testName(const char* path)
{
    std::string name = path;
    name.erase(0, name.find_last_of('/') + 1);
    const auto dot = name.find('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}
}

bool TestRunner::add(const char* sourceFile, Main main)
{
    mains()[testName(sourceFile)] = main;
    return true;
}

int main(int argc, char** argv)
{
    const auto byProgramName = mains().find(testName(argv[0]));
    if (byProgramName != mains().end()) return byProgramName->second(argc, argv);
    const auto byArgument = argc > 1 ? mains().find(argv[1]) : mains().end();
    if (byArgument != mains().end()) {
        argv[1] = argv[0];
        return byArgument->second(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "usage: %s TEST [QtTest arguments]\nTEST is one of:\n", argv[0]);
    for (const auto& [name, main] : mains()) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
}
