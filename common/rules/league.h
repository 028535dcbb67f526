#pragma once
// League threshold from a player's green-list rows: 60 + 30 * min(Int(rows / 6), 7).
inline int leagueThreshold(int greenListRows)
{
    const int band = greenListRows < 0 ? 0 : greenListRows / 6;
    return 60 + 30 * (band > 7 ? 7 : band);
}
