#pragma once

#include <string>

// The title and the first `amounts` prompts, back to back as they stand when the input is piped.
inline std::string prompted(int amounts)
{
    std::string out = "Esomennyisegek!\nN=? :";
    for (int i = 0; i < amounts; i++)
        out += "A(z) " + std::to_string(i) + ". elem? :";
    return out;
}
