/*
 * Rewrites the name and class boxes when the class box is left. leave() works on a copy of the
 * boxes, applies two name shortcuts and then sends the class through shortForm(), which looks it
 * up in the table built by longForms(). The comparisons are exact: case counts, and blanks are not
 * trimmed.
 */
#include "start_screen/rules/class_box.h"

namespace ClassBox {
QList<QPair<QString, QString>> longForms()
{
    // Four years times three groups times seven spellings give the 84 pairs.
    QList<QPair<QString, QString>> forms;
    for (QChar year : {u'1', u'2', u'3', u'4'}) {
        for (QChar group : {u'a', u'b', u'c'}) {
            const QString d(year), l(group), L(group.toUpper());
            const QString shortText = d + l;
            // The seven long forms of one class, in the order they are tested.
            for (const QString& longText : {d + l + u'.', d + L + u'.', d + u'.' + L + u'.', d + u'.' + l + u'.',
                                            d + u'.' + L, d + L, d + u'.' + l})
                forms.append({longText, shortText});
        }
    }
    return forms;
}

QString shortForm(const QString& klasse)
{
    // Built once, at the first call, and kept for later ones.
    static const QList<QPair<QString, QString>> forms = longForms();
    QString result = klasse;
    // No short form is itself a long form, so "1.A." becomes "1a" and matches nothing further on.
    for (const auto& [longText, shortText] : forms)
        if (result == longText) result = shortText;
    if (result == u"x") result = QStringLiteral("Ex-Schüler");
    if (result == u"l") result = QStringLiteral("Lehrer");
    return result;
}

Outcome leave(const NameBoxes& boxes)
{
    Outcome out{boxes};
    NameBoxes& b = out.boxes;
    // The first-name shortcuts once more, for names typed without leaving the first-name box.
    if (b.vorname == u"sello" && b.familienname == u"lxxqn") {
        b.vorname = QStringLiteral("Palt");
        b.familienname = QStringLiteral("Trautner");
        b.klasse = QStringLiteral("Lehrer");
        out.firstWritten = out.familyWritten = true;
    }
    if (b.vorname == u"wer" && b.familienname.isEmpty()) {
        b.vorname = QStringLiteral("Sello");
        b.familienname = QStringLiteral("Kiesgrantler");
        b.klasse.clear();
        out.firstWritten = out.familyWritten = true;
    }
    // Runs after the shortcuts, whose classes "Lehrer" and empty pass through unchanged.
    b.klasse = shortForm(b.klasse);
    return out;
}
}
