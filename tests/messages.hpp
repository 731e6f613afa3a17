#pragma once

#include <string>
#include <vector>

// The most days the program takes; the message that refuses more, and the rows at the limit, are
// made from it.
constexpr int capacity = 100;
const std::string over_capacity = std::to_string(capacity + 1);

// What the program writes on standard error, a line each.
const std::string not_integer =
    "Hiba: egesz szamot kell megadni -2147483648 es 2147483647 kozott.\n";
const std::string input_ended = "Hiba: a bemenet veget ert, mielott minden adat megerkezett.\n";
const std::string input_failed = "Hiba: a bemenet olvasasa nem sikerult.\n";
const std::string too_few_days = "Hiba: N legalabb 1 lehet.\n";
const std::string too_many_days = "Hiba: N legfeljebb " + std::to_string(capacity) + " lehet.\n";
const std::string output_failed = "Hiba: a kimenet irasa nem sikerult.\n";

// A refused reply's message from a file or a pipe, which names the line the reply begins on.
inline std::string on_line(const std::string& where, const std::string& message)
{
    const std::string lead = "Hiba: ";
    return lead + "a bemenet " + where + ". soraban: " + message.substr(lead.size());
}

inline std::string on_line(int number, const std::string& message)
{
    return on_line(std::to_string(number), message);
}

// A message without its line break, as a screen line or a document shows it.
inline std::string line(const std::string& message)
{
    return message.substr(0, message.size() - 1);
}

// Every message the program can write, as the documents list them: a refusal from a file or a
// pipe with L for its line.
inline std::vector<std::string> every_message()
{
    std::vector<std::string> all;
    for (const std::string& refusal : {too_few_days, too_many_days, not_integer}) {
        all.push_back(line(refusal));
        all.push_back(line(on_line("L", refusal)));
    }
    for (const std::string& stop : {input_ended, input_failed, output_failed})
        all.push_back(line(stop));
    return all;
}
