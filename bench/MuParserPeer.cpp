// SPDX-License-Identifier: MIT
// The peer parser and its constants. Same doubles as the engine: pi is the double nearest pi
// (this muParser's own _pi is 3.141592653589), e is exp(1), and the degree factor is pi / 180.
#include "MuParserPeer.h"

#include <cmath>

namespace bench {

MuParserPeer::MuParserPeer() {
    constexpr double Pi = 3.141592653589793;
    parser.DefineConst("_PI", Pi);
    parser.DefineConst("_E", std::exp(1.0));
    parser.DefineConst("_DEG", Pi / 180);
    parser.DefineConst("_LN10", std::log(10.0));
}

std::optional<double> MuParserPeer::Evaluate(const std::string& text) {
    try {
        parser.SetExpr(text);
        return parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        refusal = e.GetMsg();
        return std::nullopt;
    }
}

} // namespace bench
