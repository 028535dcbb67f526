#pragma once
// Base of every screen: one program-wide instance, created and loaded when first shown,
// destroyed when closed (the start screen is only hidden). Handles the emulated default and
// cancel buttons, Enter on a focused button, the title-bar close (the screen's way back) and the
// screen's timers.
#include "common/rules/timer.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
class QLineEdit;
class QWidget;
class QAction;
class QMenu;

class Screen : public QMainWindow {
public:
    explicit Screen(const QString& registryName);
    ~Screen() override;

    const QString& registryName() const { return registryName_; }

    // The load handler: runs once, right after the screen is created by the registry.
    virtual void formLoad() {}
    // Runs when the title-bar close button is pressed: the screen's way back.
    virtual void titleBarClose() { closeScreen(); }

    // Hand-over helpers: hide or close this screen after showing the next one.
    void hideScreen();
    void closeScreen();
    bool isClosing() const { return closing_; }

    // A timer that belongs to this screen: it holds while the screen's boxes are open and dies with it.
    Timer* makeTimer(const QString& name, int intervalMs, bool enabled, std::function<void()> onTick);
    Timer* timer(const QString& name) const;

    // Enter presses the default button while it is visible and enabled, unless a push button has
    // the focus: then Enter presses that one (FocusedButton). Esc presses the cancel button. Each
    // once per press of the key, never for its repeats (ButtonKeys).
    void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    QAbstractButton* defaultButton() const { return defaultButton_; }

    // Menu entries: named actions whose Ctrl+letter and function-key shortcuts win over text boxes.
    QAction* addMenuAction(QMenu* menu, const QString& objectName, const QString& caption,
                           const QKeySequence& shortcut, std::function<void()> handler);
    // Let Ctrl+letter and Ctrl+F-key shortcuts of the menus win over this box's own shortcuts.
    void letMenuShortcutsWin(QLineEdit* box);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressDefaultOrCancel(const QKeyEvent& key);

    QString registryName_;
    bool closing_ = false;
    bool quitting_ = false;
    std::vector<std::pair<QString, std::unique_ptr<Timer>>> timers_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;

    friend class ScreenRegistry;
};
