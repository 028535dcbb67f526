#include "quiz/rules/feedback.h"

#include "common/rules/random_source.h"

QString pickSound(const SoundRow& row)
{
    if (row.empty()) return {};
    if (row.size() == 1) return row.front();
    Random::reseed();
    return row[static_cast<size_t>(Random::draw(static_cast<int>(row.size()), 1) - 1)];
}

QString pickSound(const std::map<int, SoundRow>& table, int key)
{
    const auto it = table.find(key);
    return it == table.end() ? QString() : pickSound(it->second);
}

FeedbackTables referenceFeedback()
{
    FeedbackTables t;
    t.loadSounds = {QStringLiteral("mbegrü3.wav"), QString(), QStringLiteral("mbegrü.wav"), QString()};
    t.startSounds = {QStringLiteral("mbegrü4.wav"), QStringLiteral("mstart3.wav"), QString(), QString()};
    for (int score : {1, 2, 60, 61, 90, 91, 120, 121, 150, 151, 180, 181, 200, 201})
        t.rightSounds[score] = {QStringLiteral("Wow.wav")};
    t.praiseScores = {200, 201};
    t.thirdTrySounds = {QStringLiteral("huh.wav"),    QStringLiteral("Ouch.wav"),  QStringLiteral("bessie.wav"),
                        QStringLiteral("Fcough.wav"), QStringLiteral("turkey.wav"), QStringLiteral("fyawn.wav"),
                        QStringLiteral("mschle1.wav"), QStringLiteral("steam.wav")};
    const QString aaaah = QStringLiteral("Aaaah.wav"), ohno = QStringLiteral("ohno.wav"), oh = QStringLiteral("Oh.wav"),
                  hupe2 = QStringLiteral("Hupe2.wav"), bessie = QStringLiteral("bessie.wav"),
                  turkey = QStringLiteral("turkey.wav"), mschle1 = QStringLiteral("mschle1.wav"),
                  mschle2 = QStringLiteral("mschle2.wav"), hupe1 = QStringLiteral("Hupe1.wav");
    t.wrongCountSounds = {
        {1, {aaaah}},
        {2, {ohno}},
        {4, {bessie}},
        {5, {aaaah, ohno, bessie, hupe2}},
        {7, {turkey}},
        {10, {aaaah, ohno, oh, hupe2}},
        {11, {aaaah, ohno, oh, hupe2}},
        {13, {aaaah, ohno, oh, QStringLiteral("mschle4.wav")}},
        {14, {QStringLiteral("mschle3.wav"), ohno, oh, mschle2}},
        {17, {bessie, ohno, oh, hupe2}},
        {19, {mschle1, ohno, oh, hupe2}},
        {20, {mschle2}},
        {22, {mschle1}},
        {23, {turkey}},
        {25, {hupe1}},
        {26, {QStringLiteral("steam.wav")}},
        {28, {QStringLiteral("schle.wav")}},
        {29, {turkey}},
        {31, {bessie}},
        {32, {hupe1}},
    };
    t.loadPicture = QStringLiteral("Begr1a.gif");
    t.startPicture = QStringLiteral("eingabe.gif");
    t.rightPicture = QStringLiteral("schwein.wmf");
    t.wrongPicture = QStringLiteral("falsch.wmf");
    t.afterThirdTryPicture = QStringLiteral("eingabe.gif");
    return t;
}

QString thirdTryMessage(const QString& expectedText)
{
    return QStringLiteral("Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre ") +
           expectedText + QStringLiteral(" gewesen!");
}

QString praiseCaption() { return QStringLiteral("Morla, du bist super!!"); }

MistakeReport mistakeReport(int wrongAnswers, const QString& vorname)
{
    MistakeReport r;
    r.caption = QString::number(wrongAnswers) + QStringLiteral(" Fehler");
    if (wrongAnswers > 10) r.sounds.push_back(QStringLiteral("Huh.wav"));
    const bool morla = vorname == QStringLiteral("Morlinde");
    switch (wrongAnswers) {
    case 0:
        r.comment = morla ? QStringLiteral("Kein einziger Fehler!! Morla, du bist super!!!")
                          : QStringLiteral("Kein einziger Fehler!! ") + vorname + QStringLiteral(", du bist super!!!");
        r.sounds.push_back(QStringLiteral("yahooc.wav"));
        break;
    case 1:
        r.comment = morla ? QStringLiteral("Morla, du bist super!! Nur ein Fehler!")
                          : vorname + QStringLiteral(", du hast nur einen Fehler gemacht!");
        r.sounds.push_back(QStringLiteral("Trommel.wav"));
        break;
    case 2:
    case 3:
        r.comment = (morla ? QStringLiteral("Morla") : vorname) + QStringLiteral(", du hast nur %1 Fehler gemacht!").arg(wrongAnswers);
        if (wrongAnswers == 2) r.sounds.push_back(QStringLiteral("Trommel.wav"));
        break;
    default:
        break;
    }
    return r;
}
