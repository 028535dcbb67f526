#include "common/screens/screen_registry.h"

#include "common/screens/screen.h"

#include <QApplication>
#include <QPointer>
#include <map>

namespace {
struct Registry {
    std::map<QString, ScreenRegistry::Factory> factories;
    std::map<QString, QPointer<Screen>> open;
    QPointer<Screen> start;
    std::function<void()> onStartDeactivate;
};
Registry& reg()
{
    static Registry r;
    return r;
}
}

bool ScreenRegistry::add(const QString& name, Factory factory)
{
    reg().factories[name] = std::move(factory);
    return true;
}

bool ScreenRegistry::has(const QString& name) { return reg().factories.count(name) > 0; }

Screen* ScreenRegistry::find(const QString& name)
{
    auto it = reg().open.find(name);
    if (it == reg().open.end() || !it->second || it->second->isClosing()) return nullptr;
    return it->second;
}

Screen* ScreenRegistry::show(const QString& name)
{
    Screen* screen = find(name);
    const bool startWasActive = reg().start && reg().start->isVisible() && screen != reg().start;
    if (!screen) {
        auto f = reg().factories.find(name);
        if (f == reg().factories.end()) return nullptr;
        screen = f->second();
        reg().open[name] = screen;
        screen->formLoad();
        if (screen->isClosing()) return nullptr;  // a load handler may close its own screen
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
    if (startWasActive && reg().onStartDeactivate) reg().onStartDeactivate();
    return screen;
}

void ScreenRegistry::setStartScreen(Screen* start, std::function<void()> onDeactivate)
{
    reg().start = start;
    reg().onStartDeactivate = std::move(onDeactivate);
    if (start) reg().open[start->registryName()] = start;
}

Screen* ScreenRegistry::startScreen() { return reg().start; }

void ScreenRegistry::forget(Screen* screen)
{
    for (auto it = reg().open.begin(); it != reg().open.end();) {
        if (it->second == screen || !it->second) it = reg().open.erase(it);
        else ++it;
    }
    if (reg().start == screen) reg().start = nullptr;
}

void ScreenRegistry::closeAll()
{
    auto open = reg().open;
    for (auto& [name, screen] : open)
        if (screen) {
            screen->quitting_ = true;
            screen->closeScreen();
        }
    reg().open.clear();
    reg().start = nullptr;
    reg().onStartDeactivate = nullptr;
}

void ScreenRegistry::quitProgram()
{
    closeAll();
    QApplication::quit();
}
