#pragma once
// The screens of the program by name. Showing a screen that is not open creates it and runs its
// load handler; closing destroys it. Screens register a factory once (see REGISTER_SCREEN), so a
// screen can show another by name without knowing its class.
#include <QString>
#include <functional>

class Screen;

class ScreenRegistry {
public:
    using Factory = std::function<Screen*()>;

    static bool add(const QString& name, Factory factory);
    static bool has(const QString& name);
    // Shows the named screen (creating and loading it when it is not open) and returns it.
    // When the start screen hands over, its deactivation handler runs. Unknown names show nothing.
    static Screen* show(const QString& name);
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
};

#define REGISTER_SCREEN(ClassName, NameText)                                                  \
    namespace {                                                                              \
    const bool registered_##ClassName##_ = ScreenRegistry::add(NameText, [] { return static_cast<Screen*>(new ClassName); }); \
    }
