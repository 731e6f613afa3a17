#pragma once

#include <string>
#include <vector>

// What the program writes on standard output.

inline std::string amount_prompt(int i) { return "A(z) " + std::to_string(i) + ". elem? :"; }

// The title and the first `amounts` prompts, back to back as they stand when the input is piped.
inline std::string prompted(int amounts)
{
    std::string out = "Esomennyisegek!\nN=? :";
    for (int i = 0; i < amounts; i++)
        out += amount_prompt(i);
    return out;
}

// The four figures of a report, as the program writes them.
struct Figures {
    std::string total;
    std::string average;
    std::string over_50;
    std::string day;
};

// The four lines of the report, without their line breaks.
inline std::vector<std::string> report_lines(const Figures& f)
{
    return {
        "Osszesen " + f.total + " eso esett.",
        "Atlagosan egy napon " + f.average + " eso esett.",
        "50-nel tobb eso esett " + f.over_50 + " darab napon.",
        "Legtobb eso esett a(z) " + f.day + ". napon.",
    };
}

// The report as it is written, each line ended.
inline std::string reported(const Figures& f)
{
    std::string out;
    for (const std::string& line : report_lines(f))
        out += line + "\n";
    return out;
}

// The sample session: the number of days, then the days' amounts.
const std::vector<std::string> sample_replies = {"4", "10", "60", "60", "50"};
const Figures sample_figures = {"180", "45", "2", "2"};

// The sample's replies with `gaps[i]` before reply i and the last gap after them all.
inline std::string sample_laid_out(const std::vector<std::string>& gaps)
{
    std::string in;
    for (std::size_t i = 0; i < sample_replies.size(); i++)
        in += gaps.at(i) + sample_replies[i];
    return in + gaps.at(sample_replies.size());
}
