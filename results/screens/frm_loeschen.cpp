// frmLöschen: the teacher's dialog that deletes rows of the result list named by Liste. The start
// screen opens it only for the logged-in teacher. It lists the table, deletes the current row
// (Enter), deletes every row after three clicks, and leads back to the start screen.
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "results/rules/list_deletion.h"
#include "results/store/result_grid_model.h"
#include "results/screens/list_widgets.h"

#include <QLabel>

// The progress of the three clicks lives in Nachgefragt and in which of two buttons on the same
// spot is visible. list_ holds the rows and the grid only mirrors them: a delete handler calls
// list_, then report refills the grid and shows the result. This keeps a grid row number usable as
// an index into list_.
class frmLöschen : public Screen {
public:
    frmLöschen() : Screen(QStringLiteral("frmLöschen"))
    {
        auto* client = new QWidget(this);
        client->setObjectName(QStringLiteral("client"));
        client->setFixedSize(Ui::twips(10080), Ui::twips(6960));
        setCentralWidget(client);

        DBGrid1_Caption = Ui::label(client, QStringLiteral("DBGrid1_Caption"));
        DBGrid1_Caption->setGeometry(Ui::twipsRect(120, 120, 9840, 300));
        DBGrid1_Caption->setAlignment(Qt::AlignCenter);
        // A QLabel does not fill its own background by default; without this the Mid role set next
        // would not show.
        DBGrid1_Caption->setAutoFillBackground(true);
        DBGrid1_Caption->setBackgroundRole(QPalette::Mid);
        DBGrid1 = new ResultGrid(client);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setGeometry(Ui::twipsRect(120, 420, 9840, 4020));
        model_ = new ResultGridModel(DBGrid1);
        DBGrid1->setModel(model_);
        // ID, Vorname, Name, Klasse, Punkte; Datum takes the rest.
        const int widths[] = {660, 1800, 2640, 900, 900};
        // The five widths add up to 6900 of the grid's 9840 twips, which leaves about 2940 for
        // Datum, less the frame and a scroll bar.
        for (int c = 0; c < 5; ++c) DBGrid1->setColumnWidth(c, Ui::twips(widths[c]));

        LblLöschen = Ui::label(client, QStringLiteral("LblLöschen"));
        LblLöschen->setGeometry(Ui::twipsRect(120, 4560, 9840, 1020));
        LblLöschen->setWordWrap(true);
        LblLöschen->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        LblLöschen->setMargin(4);
        Ui::setBackground(LblLöschen, Ui::colour(QStringLiteral("&H00FFFF")));

        BtnDatensatzlöschen = new WrappingButton(client, QStringLiteral("BtnDatensatzlöschen"), QStringLiteral("Aktuellen Datensatz löschen!"));
        BtnDatensatzlöschen->setGeometry(Ui::twipsRect(120, 5760, 3180, 1080));
        Btnlöschen = new WrappingButton(client, QStringLiteral("Btnlöschen"), QStringLiteral("Alle Einträge löschen!"));
        BtnWirklichAllesLöschen = new WrappingButton(client, QStringLiteral("BtnWirklichAllesLöschen"),
                                                     QStringLiteral("Ja, ich will alle Daten löschen (hier klicken)"));
        Ui::setBackground(BtnWirklichAllesLöschen, Ui::colour(QStringLiteral("&H00FFFF")));
        // Both buttons take the same rectangle, so only one of them may be visible at a time. The
        // three places span the grid's width: 120 + 3180 + 150 = 3450, 3450 + 3180 + 150 = 6780,
        // and 6780 + 3180 = 9960, the grid's right edge.
        for (QPushButton* b : {Btnlöschen, BtnWirklichAllesLöschen}) b->setGeometry(Ui::twipsRect(3450, 5760, 3180, 1080));
        BtnEnde = new WrappingButton(client, QStringLiteral("BtnEnde"), QStringLiteral("Zurück zum Hauptmenü"));
        BtnEnde->setGeometry(Ui::twipsRect(6780, 5760, 3180, 1080));
        Ui::setBackground(BtnEnde, Ui::colour(QStringLiteral("&H0000FF")));

        connect(BtnDatensatzlöschen, &QPushButton::clicked, this, [this] { BtnDatensatzlöschen_Click(); });
        connect(Btnlöschen, &QPushButton::clicked, this, [this] { Btnlöschen_Click(); });
        connect(BtnWirklichAllesLöschen, &QPushButton::clicked, this, [this] { BtnWirklichAllesLöschen_Click(); });
        connect(BtnEnde, &QPushButton::clicked, this, [this] { BtnEnde_Click(); });
        // Enter deletes the current row; Esc does nothing here.
        setDefaultButton(BtnDatensatzlöschen);
    }

    void formLoad() override
    {
        // Loading starts the three clicks afresh. The confirmation button must be hidden because
        // it was created after Btnlöschen and would otherwise lie on top of it.
        Nachgefragt = 0;
        BtnWirklichAllesLöschen->hide();
        LblLöschen->hide();
        // Built first, because the title, the caption, the reload and the later deletions all go
        // through this list_.
        list_ = ListDeletion(state().Liste);
        // The teacher must see which list is about to be emptied.
        setWindowTitle(QStringLiteral("Löschen von Datenbanken – Liste „%1“").arg(list_.table()));
        DBGrid1_Caption->setText(QStringLiteral("Diese Tabelle kann man löschen! (Liste „%1“)").arg(list_.table()));
        const DbStatus read = list_.reload();
        // The grid is filled before a read error is reported, so it already shows what list_ holds
        // when the message appears.
        showRows();
        if (!read) MessageBox::show(this, read.message, MessageBox::Kind::Exclamation);
        DBGrid1->setFocus();
    }

    void titleBarClose() override { BtnEnde_Click(); }

    void BtnDatensatzlöschen_Click()
    {
        // The row counts from 0 and is an index into the rows last shown; -1 tells deleteRow that
        // the grid has no current row.
        const QModelIndex current = DBGrid1->currentIndex();
        report(list_.deleteRow(current.isValid() ? current.row() : -1));
    }

    void Btnlöschen_Click()
    {
        // The first click only asks and swaps the buttons. Btnlöschen can be clicked again only
        // after BtnWirklichAllesLöschen_Click has brought it back, and then Nachgefragt is 1 and
        // the click deletes: ask, confirm, delete.
        if (Nachgefragt == 0) {
            BtnWirklichAllesLöschen->show();
            say(QStringLiteral("Wollen Sie wirklich alle Einträge der Datenbank löschen?"));
            Nachgefragt = 1;
            Btnlöschen->hide();
            return;
        }
        // Reset before deleting, so that another deletion of everything asks again, whatever the
        // outcome of this one.
        Nachgefragt = 0;
        report(list_.deleteAll());  // Alles_loeschen
    }

    void BtnWirklichAllesLöschen_Click()
    {
        // The second click deletes nothing. Nachgefragt stays 1, so the button shown again here
        // deletes on its next click; its changed colour marks that.
        Btnlöschen->show();
        BtnWirklichAllesLöschen->hide();
        say(QStringLiteral("Um alles zu löschen, müssen Sie noch einmal auf den Löschbutton klicken. Darauf werden alle Daten "
                           "gelöscht, dieser Vorgang kann mehrere Minuten dauern, wenn Sie einige hundert Einträge in der "
                           "Datenbank haben!"));
        Ui::setBackground(Btnlöschen, Ui::colour(state().Farben[1]));
    }

    void BtnEnde_Click()
    {
        // The start screen is shown before this one closes, so that a screen is there to return
        // to.
        ScreenRegistry::showStart();
        closeScreen();
    }

private:
    // The grid shows the list's rows with the first one current.
    void showRows()
    {
        // A refill makes the first row current again, not the neighbour of a deleted row, so
        // pressing Enter repeatedly works down from the top of the list.
        model_->setRows(list_.rows());
        if (!list_.rows().isEmpty()) DBGrid1->selectRow(0);
        DBGrid1->setCurrentIndex(model_->index(0, 0));
    }

    void say(const QString& text)
    {
        LblLöschen->show();
        LblLöschen->setText(text);
    }

    // Both deletions end here. The grid is refreshed even after a failure. An empty line leaves
    // the earlier text standing, and a line and a failure can both be shown for one outcome.
    void report(const ListDeletion::Outcome& outcome)
    {
        showRows();
        if (!outcome.line.isEmpty()) say(outcome.line);
        if (!outcome.failure.isEmpty()) MessageBox::show(this, outcome.failure, MessageBox::Kind::Exclamation);
    }

    // 0: the next click on Btnlöschen asks; 1: it deletes every row.
    qint16 Nachgefragt = 0;
    // Only a starting value; formLoad replaces it with the list for the current Liste.
    ListDeletion list_{QString()};
    ResultGridModel* model_ = nullptr;
    QLabel* DBGrid1_Caption = nullptr;
    ResultGrid* DBGrid1 = nullptr;
    QLabel* LblLöschen = nullptr;
    QPushButton* BtnDatensatzlöschen = nullptr;
    QPushButton* Btnlöschen = nullptr;
    QPushButton* BtnWirklichAllesLöschen = nullptr;
    QPushButton* BtnEnde = nullptr;
};

REGISTER_SCREEN(frmLöschen, "frmLöschen")
