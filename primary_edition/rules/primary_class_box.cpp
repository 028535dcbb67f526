/*
 * Works on a copy of the boxes, so the caller's own stay as they were: the shortcut may first
 * replace all three, then the class text goes through normalForm.
 */
#include "primary_edition/rules/primary_class_box.h"

namespace PrimaryClassBox {
QString normalForm(const QString& klasse)
{
    // Fetched once, on the first call. The comparison is exact and case-sensitive, and a hit here
    // ends the search before the two short forms below are tried.
    static const QList<QPair<QString, QString>> variants = ClassBox::longForms();
    for (const auto& [written, normal] : variants)
        if (klasse == written) return normal;
    if (klasse == u"x") return QStringLiteral("Ex-Sch");
    if (klasse == u"l") return QStringLiteral("Lehrer");
    return klasse;
}

ClassBox::Outcome leave(const NameBoxes& boxes)
{
    ClassBox::Outcome out{boxes};
    NameBoxes& b = out.boxes;
    // The teacher's shortcut, all small or both names capitalised; no other mixture.
    if ((b.vorname == u"sello" && b.familienname == u"lxxqn") || (b.vorname == u"Sello" && b.familienname == u"Lxxqn")) {
        b = NameBoxes{QStringLiteral("Palt"), QStringLiteral("Trautner"), QStringLiteral("Lehrer")};
        out.firstWritten = out.familyWritten = true;
    }
    b.klasse = normalForm(b.klasse);
    return out;
}
}
