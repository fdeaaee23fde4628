# Writes COUNT generated expressions, one a line, for comparing two builds of calcsolver-eval:
#   awk -v seed=1 -v count=4000 -f corpus.awk > corpus.txt
# Every function, operator and keyword but rnd (random by design) appears, with the arguments
# where maths libraries differ: large angles, exponentials near the ends of the range, powers
# with fractional exponents, logarithms of large and tiny numbers. About one line in eight
# fails on purpose; ans and variables carry from line to line.
BEGIN {
    srand(seed == "" ? 1 : seed)
    if (count == "") count = 4000
    split("sin cos tan cot sec csc", circular)
    split("hsin hcos htan hcot hsec hcsc", hyperbolic)
    split("isin icos itan icot isec icsc ihsin ihcos ihtan ihcot ihsec ihcsc", inverse)
    split("abs sr lg ln", plain)
    split("1/0|0/0|ln 0|lg -2|sr -1|(2))|2*=3|sin=1|171!|2.5!|10^309|hcos 800|y+1|cot 0|isin 1|(-8)^0.5|0^-1|1e|2..|help", failing, "|")
    for (i = 1; i <= count; ++i)
        print line()
}

function pick(n) {
    return int(rand() * n) + 1
}

# Digits as people type them, from 0 to about a million, sometimes with decimals.
function number(    r, n) {
    r = rand()
    if (r < 0.35) return pick(100) - 1
    if (r < 0.55) return pick(100000)
    if (r < 0.75) return sprintf("%d.%d", pick(1000) - 1, pick(100000))
    if (r < 0.85) return sprintf("0.%s%d", substr("0000", 1, pick(5) - 1), pick(9999))
    if (r < 0.95) return sprintf("%.3f", rand() * 1400 - 700)
    n = sprintf("%d", pick(1000000))
    return n
}

# An angle in degrees: small, whole, or large enough that the argument reduction matters.
function angle(    r) {
    r = rand()
    if (r < 0.3) return pick(360) - 1
    if (r < 0.6) return pick(1000000)
    if (r < 0.8) return sprintf("%d.%d", pick(100000), pick(1000))
    return sprintf("%d", pick(90) * pick(10000))
}

function function_call(    r) {
    r = rand()
    if (r < 0.35) return circular[pick(6)] " " angle()
    if (r < 0.55) return hyperbolic[pick(6)] " " sprintf("%.3f", rand() * 60 - 30)
    if (r < 0.75) return inverse[pick(12)] "(" sprintf("%.4f", rand() * 4 - 2) ")"
    return plain[pick(4)] " " number()
}

function power(    r) {
    r = rand()
    if (r < 0.4) return pick(60) "^" sprintf("%.2f", rand() * 12)
    if (r < 0.6) return "(" number() ")^" (pick(9) - 5)
    if (r < 0.8) return "e^" sprintf("%.3f", rand() * 1400 - 700)
    return sprintf("%.4f", rand() * 3) "^" sprintf("%.4f", rand() * 40 - 20)
}

function factor(depth,    r) {
    r = rand()
    if (depth > 2 || r < 0.3) return number()
    if (r < 0.55) return function_call()
    if (r < 0.7) return power()
    if (r < 0.78) return "(" expression(depth + 1) ")"
    if (r < 0.84) return pick(20) "!"
    if (r < 0.9) return (rand() < 0.5 ? "pi" : "e")
    if (r < 0.95) return pick(9) "(" expression(depth + 1) ")"
    return "-" factor(depth + 1)
}

function expression(depth,    text, terms, k, operators) {
    operators = "+-*/"
    text = factor(depth)
    terms = pick(3) - 1
    for (k = 0; k < terms; ++k)
        text = text substr(operators, pick(4), 1) factor(depth)
    return text
}

function line(    r) {
    r = rand()
    if (r < 0.12) return failing[pick(20)]
    if (r < 0.15) return "x=" expression(1)
    if (r < 0.18) return "x*" factor(1) "+ans"
    if (r < 0.2) return "ans^" sprintf("%.2f", rand() * 3)
    if (r < 0.28) return function_call()
    if (r < 0.36) return power()
    return expression(0)
}
