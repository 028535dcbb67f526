#pragma once
// The screens of the program by name. Each kind of screen (a class) registers itself once (see
// REGISTER_SCREEN); each edition lists its screens as rows {name, kind, parts}, so one class
// serves several names and both editions. Showing a screen that is not open creates it from its
// row and runs its load handler; closing destroys it. A screen shows another by name without
// knowing its class, and hands back to the edition's start screen through showStart().
#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <vector>

class Screen;

// One row of an edition's screen table. The registry only hands the parts on: their type belongs
// to the wing of the kind, which writes its rows with a helper of its own (quizRow, chooserRow, ...).
struct ScreenRow {
    QString name;    // the name screens show it by (its objectName too)
    QString kind;    // the registered class that makes it
    std::any parts{};  // what the kind builds the screen from, of the type it registered; empty: nothing
};
using ScreenTable = std::vector<ScreenRow>;

class ScreenRegistry {
public:
    using Kind = std::function<Screen*(const ScreenRow& row)>;
    using Factory = std::function<Screen*()>;

    // A kind of screen, registered once by its class, with the type of the parts its rows carry
    // (void: none). A kind registered twice is refused, loudly.
    static bool addKind(const QString& kind, Kind make, std::type_index parts = typeid(void));
    // The edition's screens, in place of the table before (each program's start, each test).
    // A name listed twice, a kind that no class registered or parts of another type than the
    // kind's are refused, loudly; the other rows stay. False when a row was refused; `refused`
    // then gets one German sentence for each refused row.
    static bool useTable(const ScreenTable& rows, QStringList* refused = nullptr);
    // Tests: the named screen is made by `make`, in place of its table row if it has one.
    // True, so that a test can stand a screen in when it loads.
    static bool standIn(const QString& name, Factory make);

    // Whether a screen of this name can be shown.
    static bool has(const QString& name);
    // Shows the named screen (creating and loading it when it is not open) and returns it.
    // When the start screen hands over, its deactivation handler runs. A name that is in no row
    // shows nothing and says so on the error output.
    static Screen* show(const QString& name);
    // Shows the edition's start screen: every way back ends there.
    static Screen* showStart();
    // The open instance, or null.
    static Screen* find(const QString& name);
    template <class T>
    static T* findAs(const QString& name)
    {
        return dynamic_cast<T*>(find(name));
    }

    // The start screen: never closed; its deactivation handler runs when another screen takes over.
    static void setStartScreen(Screen* start, std::function<void()> onDeactivate);
    static Screen* startScreen();

    // Ends the program at once: every screen closes without any further handler.
    static void quitProgram();
    // Closes every open screen (tests).
    static void closeAll();

    static void forget(Screen* screen);  // called by Screen when it closes

    // How REGISTER_SCREEN builds a class for a row: from the row when the class takes one,
    // else with its default constructor (a class with one name of its own).
    template <class T>
    static Kind maker()
    {
        return [](const ScreenRow& row) -> Screen* {
            if constexpr (std::is_constructible_v<T, const ScreenRow&>) return new T(row);
            else {
                (void)row;
                return new T;
            }
        };
    }
    // How a kind whose rows carry parts of type Parts builds a screen: make(name, parts).
    // useTable has checked the type.
    template <class Parts, class Make>
    static Kind fromParts(Make make)
    {
        return [make](const ScreenRow& row) -> Screen* { return make(row.name, std::any_cast<const Parts&>(row.parts)); };
    }
    // How REGISTER_SCREEN_WITH_PARTS builds a class: from the row's name and parts when the class
    // takes both, else from the parts alone (a class with one name of its own).
    template <class T, class Parts>
    static Kind partsMaker()
    {
        return fromParts<Parts>([](const QString& name, const Parts& parts) -> Screen* {
            if constexpr (std::is_constructible_v<T, const QString&, const Parts&>) return new T(name, parts);
            else {
                (void)name;
                return new T(parts);
            }
        });
    }
};

// Registers a class as a kind of screen, built by `make` for each row that names the kind (and
// with the type of the rows' parts, if any).
#define REGISTER_SCREEN_MAKER(ClassName, KindText, ...)                                                  \
    namespace {                                                                                        \
    const bool registered_##ClassName##_ = ScreenRegistry::addKind(QString::fromUtf8(KindText), __VA_ARGS__); \
    }
#define REGISTER_SCREEN(ClassName, KindText) REGISTER_SCREEN_MAKER(ClassName, KindText, ScreenRegistry::maker<ClassName>())
// A class built from its rows' parts, of type Parts.
#define REGISTER_SCREEN_WITH_PARTS(ClassName, KindText, Parts) \
    REGISTER_SCREEN_MAKER(ClassName, KindText, (ScreenRegistry::partsMaker<ClassName, Parts>()), typeid(Parts))
