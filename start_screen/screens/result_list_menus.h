#pragma once
// The result-list menus of a start screen: "Die Liste der Besten" with one entry per result
// table (in submenus where the edition's table has them), and the green list from the menu bar
// and from a right click on labels. Each hands over to the evaluation or the green-list screen
// for viewing only. The entries are the running edition's (ResultViews::table()).
#include <Qt>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class NameArea;
class StartScreen;
struct ListMenuEntry;
struct ResultView;

class ResultListMenus {
public:
    // Fills `MnuListe` and hooks the green-list entry of the menu bar and the labels whose right
    // click opens the green list.
    ResultListMenus(StartScreen& screen, NameArea& names, QMenu* MnuListe, QAction* MnuPlusAlle,
                    const std::vector<QLabel*>& greenListLabels);

    void MnuPlusAlle_Click();
    void greenListLabel_MouseUp(Qt::MouseButton button);  // LblMorla_MouseUp, lblVorname_MouseUp
    // The view hand-over every list menu, label and description makes.
    void showResultView(const ResultView& view);

private:
    void addEntries(QMenu* menu, const std::vector<ListMenuEntry>& entries);

    StartScreen& screen_;
    NameArea& names_;
};
