#include "common/ptbr.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <QRegularExpression>

namespace ptbr {
namespace {

// A thread's own "C" locale for the C library conversions, created once.
locale_t cLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

struct CLocaleScope {
    locale_t previous;
    CLocaleScope() : previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous); }
};

bool isFloatConv(char c) {
    return c == 'f' || c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G';
}
bool isIntConv(char c) {
    return c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o';
}

double asDouble(const Arg* a) {
    if (!a) return 0.0;
    if (auto d = std::get_if<double>(a)) return *d;
    if (auto i = std::get_if<int>(a)) return *i;
    if (auto l = std::get_if<long long>(a)) return static_cast<double>(*l);
    return 0.0;
}

long long asInteger(const Arg* a) {
    if (!a) return 0;
    if (auto i = std::get_if<int>(a)) return *i;
    if (auto l = std::get_if<long long>(a)) return *l;
    // printf would reinterpret the bits of a double given to %d; truncation is the only sane
    // reading of such a call.
    if (auto d = std::get_if<double>(a)) return std::isfinite(*d) ? static_cast<long long>(*d) : 0;
    return 0;
}

std::string formatOne(const std::string& conversion, char conv, const Arg* arg) {
    char buf[512];
    int n = 0;
    if (isFloatConv(conv)) {
        n = std::snprintf(buf, sizeof buf, conversion.c_str(), asDouble(arg));
    } else if (isIntConv(conv)) {
        std::string s = conversion;
        s.insert(s.size() - 1, "ll");
        n = std::snprintf(buf, sizeof buf, s.c_str(), asInteger(arg));
    } else if (conv == 'c') {
        n = std::snprintf(buf, sizeof buf, conversion.c_str(), static_cast<int>(asInteger(arg)));
    }
    if (n < 0) return {};
    std::string out(buf, static_cast<size_t>(std::min<int>(n, sizeof buf - 1)));
    if (isFloatConv(conv)) {
        for (char& ch : out)
            if (ch == '.') ch = ',';
    }
    return out;
}

}  // namespace

QString sprintf(const char* pattern, std::initializer_list<Arg> args) {
    CLocaleScope scope;
    QString out;
    const Arg* next = args.begin();
    auto take = [&]() -> const Arg* { return next != args.end() ? next++ : nullptr; };
    std::string literal;
    auto flushLiteral = [&] {
        out += QString::fromUtf8(literal);
        literal.clear();
    };
    for (const char* p = pattern; *p;) {
        if (*p != '%') {
            literal += *p++;
            continue;
        }
        if (p[1] == '%') {
            literal += '%';
            p += 2;
            continue;
        }
        const char* start = p++;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p && std::isdigit(static_cast<unsigned char>(*p))) ++p;
        if (*p == '.') {
            ++p;
            while (*p && std::isdigit(static_cast<unsigned char>(*p))) ++p;
        }
        while (*p == 'l' || *p == 'h') ++p;  // length modifiers: the argument type decides
        if (!*p) {
            literal.append(start);
            break;
        }
        const char conv = *p++;
        std::string conversion;
        for (const char* q = start; q < p - 1; ++q)
            if (*q != 'l' && *q != 'h') conversion += *q;
        conversion += conv;
        flushLiteral();
        const Arg* arg = take();
        if (conv == 's') {
            const QString* s = arg ? std::get_if<QString>(arg) : nullptr;
            out += s ? *s : QString();
        } else {
            out += QString::fromUtf8(formatOne(conversion, conv, arg));
        }
    }
    flushLiteral();
    return out;
}

QString format(const char* pattern, double value) { return sprintf(pattern, {value}); }

QString formatInt(const char* pattern, long long value) { return sprintf(pattern, {value}); }

double parseNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) -> QChar { return k < n ? text[k] : QChar(); };
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r' ||
                     text[i] == u'\v' || text[i] == u'\f'))
        ++i;
    std::string s;
    if (at(i) == u'+' || at(i) == u'-') s += static_cast<char>(text[i++].unicode());
    bool digits = false;
    while (at(i).isDigit() && at(i).unicode() < 128) {
        s += static_cast<char>(text[i++].unicode());
        digits = true;
    }
    if (at(i) == u',') {
        qsizetype j = i + 1;
        std::string frac;
        while (at(j).isDigit() && at(j).unicode() < 128)
            frac += static_cast<char>(text[j++].unicode());
        if (digits || !frac.empty()) {
            s += '.';
            s += frac;
            digits = true;
            i = j;
        }
    }
    if (!digits) return 0.0;
    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype j = i + 1;
        std::string e = "e";
        if (at(j) == u'+' || at(j) == u'-') e += static_cast<char>(text[j++].unicode());
        bool expDigits = false;
        while (at(j).isDigit() && at(j).unicode() < 128) {
            e += static_cast<char>(text[j++].unicode());
            expDigits = true;
        }
        if (expDigits) s += e;
    }
    CLocaleScope scope;
    return std::strtod(s.c_str(), nullptr);
}

int parseInt(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace()) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    long long v = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        if (v < 1'000'000'000'000LL) v = v * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

namespace {

// A number as typed into a grid, in parts: sign, integer digits (thousands dots dropped), decimal
// digits, exponent ("e-3", or empty).
struct TypedNumber {
    QString sign, whole, fraction, exponent;
};

std::optional<TypedNumber> splitGridNumber(QStringView text) {
    // sign, integer part, decimal part, exponent; the integer part is plain digits or groups of
    // three after a first group that does not start with 0.
    static const QRegularExpression grouped(QStringLiteral(
        "^([+-]?)([1-9][0-9]{0,2}(?:\\.[0-9]{3})+)(?:,([0-9]*))?((?:[eE][+-]?[0-9]+)?)$"));
    static const QRegularExpression plain(
        QStringLiteral("^([+-]?)([0-9]*)(?:[,.]([0-9]*))?((?:[eE][+-]?[0-9]+)?)$"));
    const QString t = text.trimmed().toString();
    QRegularExpressionMatch m = grouped.match(t);
    if (!m.hasMatch()) m = plain.match(t);
    if (!m.hasMatch()) return std::nullopt;
    TypedNumber n{m.captured(1), m.captured(2), m.captured(3), m.captured(4)};
    n.whole.remove(u'.');
    if (n.whole.isEmpty() && n.fraction.isEmpty()) return std::nullopt;
    return n;
}

std::optional<double> valueOf(const TypedNumber& n) {
    const std::string s = (n.sign + (n.whole.isEmpty() ? QStringLiteral("0") : n.whole) + u'.' +
                           n.fraction + n.exponent)
                              .toStdString();
    CLocaleScope scope;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<double> readGridNumber(QStringView text) {
    const std::optional<TypedNumber> n = splitGridNumber(text);
    return n ? valueOf(*n) : std::nullopt;
}

std::optional<QString> canonicalGridNumber(QStringView text) {
    const std::optional<TypedNumber> n = splitGridNumber(text);
    if (!n || !valueOf(*n)) return std::nullopt;
    QString out = n->sign == u'-' ? n->sign : QString();
    out += n->whole.isEmpty() ? QStringLiteral("0") : n->whole;
    if (!n->fraction.isEmpty()) out += u',' + n->fraction;
    return out + n->exponent;
}

QString invalidNumberText() {
    return QStringLiteral("Valor inválido: digite um número (por exemplo 7,5).");
}

double parseGridNumber(QStringView text) {
    if (const std::optional<double> v = readGridNumber(text)) return *v;
    return parseNumber(text);
}

}  // namespace ptbr
