#pragma once

#include <cctype>
#include <string>

// Names a case of a parameter table after its `name` field, with every
// character GoogleTest does not allow in a test name turned into "_".
struct CaseName
{
    template <typename Info>
    std::string operator()(const Info &info) const
    {
        std::string name = info.param.name;
        for (char &ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    }
};
