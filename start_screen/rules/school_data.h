#pragma once
// Data that belongs to the school, not to the program: the persons thanked in the credits and
// the contact address and maker's name of the information box. A school puts its own files
// into the working folder; without them the program shows fictional samples.
#include <QString>
#include <array>

namespace SchoolData {
// One credits label: its caption and the acknowledgement shown when it is clicked (may be empty).
struct Credit {
    QString caption;
    QString acknowledgement;
};
inline constexpr int kCreditCount = 13;
using Credits = std::array<Credit, kCreditCount>;

// The edition's credits file in the working folder ("credits.txt", "creditsvs.txt"): Windows-1252
// (UTF-8 after a byte-order mark), one label per line (at most 13), the caption, then optionally
// a tab and the acknowledgement. Missing or unreadable: the fictional samples.
Credits credits();
Credits sampleCredits();

// "kontakt.txt" in the working folder: Windows-1252 (UTF-8 after a byte-order mark), the contact
// e-mail address in the first line and the maker's name in the second. A missing file or an empty line: the edition's values.
inline constexpr const char* kContactFile = "kontakt.txt";
struct Contact {
    QString address;
    QString maker;
};
Contact contact();

// The text of the information box: the invitation (with the edition's note after its first
// sentence), the contact address, nine blanks and the signature (maker's name and the edition's month).
QString informationText(const Contact& contact);
}
