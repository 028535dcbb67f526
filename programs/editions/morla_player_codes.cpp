// Morla99's special player codes: guests, test players and cheat players, rows in the order
// Alle_Namen_richtig tests them.
#include "programs/editions/edition_tables.h"

namespace PlayerCodes {
namespace {
// The key fits its code with any family name. The calls in this table leave out renameTo, so it
// stays an empty string.
Key any(const QString& code, const QString& renameTo = {}) { return Key{code, Key::Family::Any, {}, false, renameTo}; }
Key emptyFamily(const QString& code) { return Key{code, Key::Family::Empty, {}, false, {}}; }

QList<Row> buildMorlaTable()
{
    QList<Row> t;
    const QString cheat = QStringLiteral("cheat");

    t.append(guestRow());
    t.append(englishGuestRow());

    // Appends to t through the captured reference, so the order of the calls is the order of the
    // rows. The casts narrow to qint16, which ends at 32767; the largest values here are 50 points
    // and 90 seconds.
    const auto row = [&t](QList<Key> keys, std::optional<QString> v, QString f, std::optional<QString> k, int points,
                          int seconds) {
        t.append(Row{std::move(keys), std::move(v), std::move(f), std::move(k), static_cast<qint16>(points),
                     static_cast<qint16>(seconds)});
    };
    // Three keys share one result: the first two take any family name, the third an empty one.
    row({any("1"), any("fluxwimperhostbald"), emptyFamily("quelbritzamsorpetu")}, QStringLiteral("Xfutnhczw"),
        QStringLiteral("Testschüler"), cheat, 50, 20);
    row({any("sm"), any("kw"), emptyFamily("Kwabel")}, QStringLiteral("Rechenblitz"), QStringLiteral("Musterschüler"),
        cheat, 21, 15);
    row({emptyFamily("s")}, QStringLiteral("Oida"), QStringLiteral("Schwindler"), cheat, 10, 30);
    row({emptyFamily("t")}, QStringLiteral("Test"), QStringLiteral("Testschüler"), QStringLiteral("test"), 12, 20);
    row({emptyFamily("m")}, QStringLiteral("Morla"), QStringLiteral("Testschülerin"), QStringLiteral("test"), 35, 20);
    row({emptyFamily("e")}, QStringLiteral("Sello"), QStringLiteral("Testschüler"), cheat, 23, 10);
    row({emptyFamily("chef")}, QStringLiteral("Chef"), QStringLiteral("Rechner"), cheat, 31, 10);
    // Spelled out because emptyFamily() fixes the fourth field at false and this key needs true.
    row({Key{"vs", Key::Family::Empty, {}, true, {}}}, QStringLiteral("Kleiner"), QStringLiteral("Volksschüler"), cheat,
        5, 90);
    // std::nullopt leaves the value absent, which is not the same as an empty string.
    row({emptyFamily("hu")}, QStringLiteral("Huppa"), QStringLiteral("Testschülerin"), std::nullopt, 40, 15);
    row({emptyFamily("Morla")}, QStringLiteral("Morla"), QStringLiteral("Testschülerin"), std::nullopt, 20, 15);
    // Family::Equals compares with the third field, here the same family name that the row hands
    // out.
    row({Key{"Virud", Key::Family::Equals, QStringLiteral("Testschüler"), false, {}}}, QStringLiteral("Virud"),
        QStringLiteral("Testschüler"), std::nullopt, 30, 10);
    row({emptyFamily("virud")}, QStringLiteral("Virud"), QStringLiteral("Testschüler"), std::nullopt, 30, 10);
    return t;
}
}

const QList<Row>& morlaTable()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const QList<Row> table = buildMorlaTable();
    return table;
}
}
