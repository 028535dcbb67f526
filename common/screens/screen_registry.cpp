#include "common/screens/screen_registry.h"

#include "common/rules/edition.h"
#include "common/screens/screen.h"

#include <QApplication>
#include <QPointer>
#include <QtGlobal>
#include <map>

namespace {
struct KindEntry {
    ScreenRegistry::Kind make;
    std::type_index parts;  // the type of its rows' parts
};

struct Registry {
    std::map<QString, KindEntry> kinds;
    std::map<QString, ScreenRow> rows;
    std::map<QString, ScreenRegistry::Factory> standIns;
    std::map<QString, QPointer<Screen>> open;
    QPointer<Screen> start;
    std::function<void()> onStartDeactivate;
};
Registry& reg()
{
    // Created on first use, because REGISTER_SCREEN calls addKind while static objects are being
    // initialised, in no fixed order between source files.
    static Registry r;
    return r;
}

// A new screen for the name: the stand-in, else the kind of its row. Null (and said) when there is none.
Screen* make(const QString& name)
{
    Screen* screen = nullptr;
    if (auto s = reg().standIns.find(name); s != reg().standIns.end()) screen = s->second();
    else if (auto r = reg().rows.find(name); r != reg().rows.end()) screen = reg().kinds.at(r->second.kind).make(r->second);
    else {
        qWarning("No screen \"%s\" in this edition's screen table", qPrintable(name));
        return nullptr;
    }
    if (screen && screen->registryName() != name) {
        qCritical("Screen \"%s\" is made as \"%s\": its kind has a fixed name", qPrintable(name),
                  qPrintable(screen->registryName()));
        delete screen;
        return nullptr;
    }
    return screen;
}
}

bool ScreenRegistry::addKind(const QString& kind, Kind make, std::type_index parts)
{
    if (reg().kinds.count(kind)) {
        qCritical("Screen kind \"%s\" registered twice: the second is refused", qPrintable(kind));
        return false;
    }
    reg().kinds.emplace(kind, KindEntry{std::move(make), parts});
    return true;
}

bool ScreenRegistry::useTable(const ScreenTable& rows, QStringList* refused)
{
    reg().rows.clear();
    QStringList reasons;
    for (const ScreenRow& row : rows) {
        // Only accepted rows count as listed: if the first row for a name is refused for its kind,
        // a later good one is still taken, though the result stays false.
        if (reg().rows.count(row.name)) {
            qCritical("Screen \"%s\" listed twice: the second row is refused", qPrintable(row.name));
            reasons << QStringLiteral("„%1“ steht zweimal darin.").arg(row.name);
        } else if (!reg().kinds.count(row.kind)) {
            qCritical("Screen \"%s\": no kind \"%s\" is registered", qPrintable(row.name), qPrintable(row.kind));
            reasons << QStringLiteral("Für „%1“ fehlt die Bildschirmart „%2“.").arg(row.name, row.kind);
        } else if (std::type_index(row.parts.type()) != reg().kinds.at(row.kind).parts) {
            // A row without parts holds an empty std::any, whose type is void; that matches a kind
            // registered without a parts type.
            qCritical("Screen \"%s\": its row does not carry the parts of kind \"%s\"", qPrintable(row.name),
                      qPrintable(row.kind));
            reasons << QStringLiteral("„%1“ hat nicht die Teile, aus denen die Bildschirmart „%2“ gebaut wird.")
                           .arg(row.name, row.kind);
        } else {
            reg().rows[row.name] = row;
        }
    }
    if (refused) *refused = reasons;
    return reasons.isEmpty();
}

bool ScreenRegistry::standIn(const QString& name, Factory make)
{
    reg().standIns[name] = std::move(make);
    return true;
}

bool ScreenRegistry::has(const QString& name) { return reg().standIns.count(name) > 0 || reg().rows.count(name) > 0; }

Screen* ScreenRegistry::find(const QString& name)
{
    auto it = reg().open.find(name);
    if (it == reg().open.end() || !it->second || it->second->isClosing()) return nullptr;
    return it->second;
}

Screen* ScreenRegistry::show(const QString& name)
{
    Screen* screen = find(name);
    // Noted before the new screen is made, because its load handler may hide the start screen.
    const bool startWasActive = reg().start && reg().start->isVisible() && screen != reg().start;
    if (!screen) {
        screen = make(name);
        if (!screen) return nullptr;
        // Entered before formLoad, so a load handler that finds or shows its own name gets this
        // instance and not a second one.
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

Screen* ScreenRegistry::showStart() { return show(edition().startScreen); }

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
        // Compared by pointer, not by name: a closed screen comes here again from its destructor,
        // when a new screen may already be open under the same name.
        if (it->second == screen || !it->second) it = reg().open.erase(it);
        else ++it;
    }
    if (reg().start == screen) reg().start = nullptr;
}

void ScreenRegistry::closeAll()
{
    // Walks a copy, since closeScreen calls forget, which erases from the original map and would
    // invalidate the iterator.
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
