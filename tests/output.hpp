#pragma once

#include <string>

// What the program writes on standard output.

// The title and the first `amounts` prompts, back to back as they stand when the input is piped.
inline std::string prompted(int amounts)
{
    std::string out = "Esomennyisegek!\nN=? :";
    for (int i = 0; i < amounts; i++)
        out += "A(z) " + std::to_string(i) + ". elem? :";
    return out;
}

// The four lines of the report.
inline std::string reported(const std::string& total, const std::string& average,
                            const std::string& over_50, const std::string& day)
{
    std::string out = "Osszesen " + total + " eso esett.\n";
    out += "Atlagosan egy napon " + average + " eso esett.\n";
    out += "50-nel tobb eso esett " + over_50 + " darab napon.\n";
    out += "Legtobb eso esett a(z) " + day + ". napon.\n";
    return out;
}
