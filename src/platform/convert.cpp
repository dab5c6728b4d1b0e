/*
 * Converts between numbers, dates and text by fixed rules that ignore the system locale, and
 * between text and Windows-1252 bytes. Reading numbers, in both the forgiving Val and the strict
 * ParseNumber, collects the sign, integer digits, fraction digits and exponent separately and
 * hands them to DecimalToDouble, which tells overflow from underflow. Writing numbers starts from
 * ToDigits15, the 15 correctly rounded significant digits of a double; CStr trims them, and
 * FormatNumber rounds them further with RoundedDigits, so what is shown follows the decimal text a
 * person reads. Failures surface as an AppError numbered Overflow or TypeMismatch, or as an empty
 * optional from the parsing functions.
 */
#include "platform/convert.h"

#include "platform/apperror.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

// Everything here is locale-independent on purpose: numbers and dates are stored and exchanged as
// text, and a household that moves to a comma-decimal locale must still read its own files.
namespace kv {

namespace {

// Thrown by Val, CInt and CLng, so callers can branch on err::Overflow.
[[noreturn]] void ThrowOverflow() { throw AppError(err::Overflow, QStringLiteral("Overflow")); }

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// 0..35 for 0-9, A-Z, a-z; -1 otherwise.
int DigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'Z') return u - u'A' + 10;
    if (u >= u'a' && u <= u'z') return u - u'a' + 10;
    return -1;
}

// Builds a double from decimal digits. Digits may be long and the exponent absurd; such inputs
// saturate instead of wrapping. Sets `overflow` when the magnitude exceeds a double; underflow gives 0.
double DecimalToDouble(const std::string& intDigits, const std::string& fracDigits, long long exponent, bool& overflow) {
    overflow = false;
    // An empty integer part becomes "0", so ".5" is rebuilt as "0.5e0".
    std::string text = intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty()) text += '.' + fracDigits;
    text += 'e' + std::to_string(exponent);

    double result = 0;
    // from_chars parses the rebuilt text without regard to locale; the end pointer is unused
    // because the text is built to be consumed whole.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both directions the same way; decide from the decimal magnitude.
        const auto firstNonZero = intDigits.find_first_not_of('0');
        // The magnitude is the power of ten just above the first significant digit. "5" with
        // exponent 400 gives 1 + 400 = 401, which is overflow; "0.0003" with exponent -400 gives
        // -400 - 3 = -403, so the result is 0 with no overflow.
        long long magnitude = exponent;
        if (firstNonZero != std::string::npos) {
            magnitude += static_cast<long long>(intDigits.size() - firstNonZero);
        } else {
            const auto fracNonZero = fracDigits.find_first_not_of('0');
            // When every digit is zero, the value is 0 whatever the exponent.
            if (fracNonZero == std::string::npos) return 0;
            magnitude -= static_cast<long long>(fracNonZero);
        }
        overflow = magnitude > 0;
        return 0;
    }
    // Any other parse failure gives 0 with overflow left false.
    if (ec != std::errc()) return 0;
    return result;
}

// Adds one exponent digit; once the running value reaches the cap it stays there, so an exponent
// of eleven nines ends at one million instead of wrapping.
long long SaturatingExponent(long long current, int digit) {
    constexpr long long cap = 1'000'000;  // far beyond any double; keeps the arithmetic in range
    return current >= cap ? cap : current * 10 + digit;
}

// A finite double as 15 correctly rounded significant digits: value = 0.d1d2...d15 * 10^(exponent+1),
// i.e. `exponent` is the power of ten of the first digit.
struct Digits15 {
    std::string digits;  // exactly 15 characters
    int exponent = 0;
};

Digits15 ToDigits15(double magnitude) {
    char buf[64];
    // Scientific notation with 14 digits after the point gives exactly 15 significant digits,
    // rounded to nearest by to_chars.
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr);  // "d.ddddddddddddddde+XX"
    const auto ePos = text.find('e');
    Digits15 out;
    // The leading digit and the 14 after it, skipping the point: "1.23450000000000e+03" gives
    // "123450000000000" and exponent 3.
    out.digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    out.exponent = std::stoi(text.substr(ePos + 1));
    return out;
}

// 5 gives "E+05" and -12 gives "E-12": the sign is always shown, and the exponent has at least two
// digits.
QString ExponentText(int exponent) {
    QString text = exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    const int absExp = exponent < 0 ? -exponent : exponent;
    if (absExp < 10) text += u'0';
    text += QString::number(absExp);
    return text;
}

QString NonFiniteText(double value) {
    // What the original displayed for these, so a stray one is recognisable.
    if (std::isnan(value)) return QStringLiteral("-1.#IND");
    return value < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("1.#INF");
}

// --- Windows-1252 -----------------------------------------------------------------------------

// 0x80..0x9F. The five codes Windows leaves undefined map to the C1 control of the same value, so
// every byte survives a round trip.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// --- Number formats ---------------------------------------------------------------------------

struct FormatToken {
    enum Kind { Literal, Zero, Hash, Point, Comma, Percent, Semicolon } kind;
    QString text;  // for literals
};

// A quoted run is one literal and runs to the end when the closing quote is missing. A backslash
// makes the next character literal, and a backslash at the very end stays a literal backslash. Any
// character with no role of its own is a one-character literal.
QList<FormatToken> TokenizeFormat(const QString& format) {
    QList<FormatToken> tokens;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'"') {
            const qsizetype end = format.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            tokens.append(FormatToken{FormatToken::Literal, format.mid(i + 1, stop - i - 1)});
            // The loop's ++i then steps past the closing quote.
            i = stop;
        } else if (c == u'\\' && i + 1 < format.size()) {
            tokens.append(FormatToken{FormatToken::Literal, QString(format[++i])});
        } else if (c == u'0') {
            tokens.append(FormatToken{FormatToken::Zero, {}});
        } else if (c == u'#') {
            tokens.append(FormatToken{FormatToken::Hash, {}});
        } else if (c == u'.') {
            tokens.append(FormatToken{FormatToken::Point, {}});
        } else if (c == u',') {
            tokens.append(FormatToken{FormatToken::Comma, {}});
        } else if (c == u'%') {
            tokens.append(FormatToken{FormatToken::Percent, {}});
        } else if (c == u';') {
            tokens.append(FormatToken{FormatToken::Semicolon, {}});
        } else {
            tokens.append(FormatToken{FormatToken::Literal, QString(c)});
        }
    }
    return tokens;
}

bool IsPlaceholder(const FormatToken& t) { return t.kind == FormatToken::Zero || t.kind == FormatToken::Hash; }

// Commas, percent signs and points outside the digit run show as themselves; placeholders give
// nothing here.
QString LiteralText(const FormatToken& t) {
    switch (t.kind) {
    case FormatToken::Literal: return t.text;
    case FormatToken::Comma: return QStringLiteral(",");
    case FormatToken::Percent: return QStringLiteral("%");
    case FormatToken::Point: return QStringLiteral(".");
    default: return {};
    }
}

// |value| rounded half away from zero to `decimals` places, as a string of decimal digits with the
// last `decimals` of them after the point (at least decimals+1 digits long). Works on the 15-digit
// decimal text so that 1234.565 rounds up as the person reading it expects.
std::string RoundedDigits(double magnitude, int decimals, int scalePow10) {
    std::string out;
    if (magnitude != 0) {
        const Digits15 d = ToDigits15(magnitude);
        // value = digits * 10^(shift) as an integer count of 10^-decimals units
        const int shift = d.exponent - 14 + scalePow10 + decimals;
        // 1234.565 to 2 decimals has digits "123456500000000" and exponent 3, so shift is 3 - 14 +
        // 2 = -9; 6 digits "123456" are kept, and the next '5' rounds them to "123457", read as
        // 1234.57.
        if (shift >= 0) {
            out = d.digits + std::string(static_cast<size_t>(shift), '0');
        } else if (-shift <= 15) {
            // When more than 15 digits would be dropped, nothing is kept and the value rounds to
            // zero; at exactly 15, keep is 0 and only the first digit decides.
            const size_t keep = static_cast<size_t>(15 + shift);
            out = d.digits.substr(0, keep);
            if (d.digits[keep] >= '5') {
                // increment the kept digits, carrying to the left
                size_t i = out.size();
                while (i > 0 && out[i - 1] == '9') out[--i] = '0';
                // A carry out of all nines adds a new leading digit, so "999" becomes "1000".
                if (i == 0) out.insert(out.begin(), '1');
                else ++out[i - 1];
            }
        }
    }
    // Leading zeros are stripped, then zeros are put back so at least one digit stands before the
    // point: 0.05 to 2 decimals gives "005", and 0 gives "000".
    const auto nonZero = out.find_first_not_of('0');
    out = nonZero == std::string::npos ? std::string() : out.substr(nonZero);
    if (out.size() < static_cast<size_t>(decimals) + 1) out.insert(0, static_cast<size_t>(decimals) + 1 - out.size(), '0');
    return out;
}

// --- Dates ------------------------------------------------------------------------------------

int MonthFromName(const QString& name) {
    static const char* const names[] = {"january", "february", "march",     "april",   "may",      "june",
                                        "july",    "august",   "september", "october", "november", "december"};
    const QString lower = name.toLower();
    // "sept" is accepted besides the full names and three-letter forms; any other partial name,
    // such as "janu", gives 0.
    if (lower == u"sept") return 9;
    for (int m = 0; m < 12; ++m) {
        const QString full = QString::fromLatin1(names[m]);
        if (lower == full || lower == full.left(3)) return m + 1;
    }
    return 0;
}

// Two-digit years as the original read them: 00-29 this century, 30-99 the last.
int FullYear(const QString& digits) {
    const int y = digits.toInt();
    // "29" gives 2029 and "30" gives 1930; a four-digit text is taken as it stands.
    if (digits.size() == 2) return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

std::optional<QDate> MakeDate(int year, int month, int day) {
    // Years below 100 are refused, so a four-digit "0050" is not a date; QDate::isValid rejects
    // days such as February 30.
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day)) return std::nullopt;
    return QDate(year, month, day);
}

// Zero-padded to at least `width` digits: Pad(7, 2) is "07".
QString Pad(int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

}  // namespace

// --- Val --------------------------------------------------------------------------------------

double Val(const QString& text) {
    // Val reads as many leading characters as form a number and ignores the rest, so "12abc" gives
    // 12 and "abc" gives 0.
    qsizetype pos = 0;
    // The next character that is not a blank, tab or line feed; those are skipped everywhere.
    auto peek = [&]() -> QChar {
        while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t' || text[pos] == u'\n')) ++pos;
        return pos < text.size() ? text[pos] : QChar();
    };

    // "&H" reads hexadecimal digits and "&O" octal ones; an ampersand followed by anything else
    // reads as 0.
    if (peek() == u'&') {
        ++pos;
        const QChar kind = peek().toUpper();
        int base = 0;
        if (kind == u'H') base = 16;
        else if (kind == u'O') base = 8;
        else return 0;
        ++pos;
        quint64 value = 0;
        for (;;) {
            const int digit = DigitValue(peek());
            if (digit < 0 || digit >= base) break;
            value = value * static_cast<quint64>(base) + static_cast<quint64>(digit);
            // A value beyond 32 bits throws Overflow instead of wrapping.
            if (value > 0xFFFFFFFFull) ThrowOverflow();
            ++pos;
        }
        // Like the original: up to 16 bits reads as a signed Integer unless a trailing '&' asks for
        // a Long; beyond that as a signed Long.
        const bool asLong = peek() == u'&';
        // "&HFFFF" gives -1 as a 16-bit value, "&HFFFF&" gives 65535, "&H10000" gives 65536, and
        // "&HFFFFFFFF" gives -1 as a 32-bit value.
        if (value <= 0xFFFF && !asLong) return static_cast<qint16>(static_cast<quint16>(value));
        return static_cast<qint32>(static_cast<quint32>(value));
    }

    bool negative = false;
    // Only one sign is read, and blanks may follow it, as they may anywhere in Val.
    if (peek() == u'-' || peek() == u'+') {
        negative = text[pos] == u'-';
        ++pos;
    }
    std::string intDigits, fracDigits;
    while (IsAsciiDigit(peek())) intDigits += static_cast<char>(text[pos++].unicode());
    if (peek() == u'.') {
        ++pos;
        while (IsAsciiDigit(peek())) fracDigits += static_cast<char>(text[pos++].unicode());
    }
    // A sign or point with no digits reads as 0.
    if (intDigits.empty() && fracDigits.empty()) return 0;

    long long exponent = 0;
    const QChar e = peek().toUpper();
    // D is taken as an exponent mark, just like E.
    if (e == u'E' || e == u'D') {
        const qsizetype save = pos;
        ++pos;
        bool expNegative = false;
        if (peek() == u'-' || peek() == u'+') {
            expNegative = text[pos] == u'-';
            ++pos;
        }
        if (IsAsciiDigit(peek())) {
            while (IsAsciiDigit(peek())) exponent = SaturatingExponent(exponent, text[pos++].unicode() - u'0');
            if (expNegative) exponent = -exponent;
        } else {
            pos = save;  // "1e" is just 1
        }
    }

    // Overflow throws; underflow gives 0.
    bool overflow = false;
    const double magnitude = DecimalToDouble(intDigits, fracDigits, exponent, overflow);
    if (overflow) ThrowOverflow();
    // Returning 0 here keeps a negative zero out of the result.
    if (magnitude == 0) return 0;
    return negative ? -magnitude : magnitude;
}

// --- Rounding and integer conversion ----------------------------------------------------------

double RoundHalfEven(double value) {
    // NaN and infinities pass through unchanged.
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for doubles
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and -2.5 gives -2
    // because its floor, -3, is odd.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

int CInt(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0))  // also catches NaN
        ThrowOverflow();
    // The range is that of a 16-bit Integer, so 32767.5 rounds to 32768 and overflows.
    return static_cast<int>(r);
}

qint32 CLng(double value) {
    const double r = RoundHalfEven(value);
    // Rounding comes before the check, so 2147483647.4 passes while 2147483647.5 rounds to
    // 2147483648 and overflows.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) ThrowOverflow();
    return static_cast<qint32>(r);
}

// Text is read by ParseNumber's strict rules, so "12abc" is a type mismatch here rather than 12.
static double NumberOrMismatch(const QString& text) {
    const auto number = ParseNumber(text);
    if (!number) throw AppError(err::TypeMismatch, QStringLiteral("Type mismatch"));
    return *number;
}

int CInt(const QString& text) { return CInt(NumberOrMismatch(text)); }
qint32 CLng(const QString& text) { return CLng(NumberOrMismatch(text)); }

// --- Number to text ---------------------------------------------------------------------------

QString CStr(double value) {
    // Infinities and NaN get fixed marker texts instead of digits.
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return QStringLiteral("0");  // also for -0

    const Digits15 d = ToDigits15(std::fabs(value));
    QString digits = QString::fromLatin1(d.digits);
    while (digits.endsWith(u'0')) digits.chop(1);

    QString text = value < 0 ? QStringLiteral("-") : QString();
    // Exponent form is used from 1E+15 up and below 0.0001: 1e15 gives "1E+15" and 0.00001 gives
    // "1E-05", while 0.0001, whose exponent is -4, stays "0.0001".
    if (d.exponent >= 15 || d.exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) text += u'.' + digits.mid(1);
        text += ExponentText(d.exponent);
    } else if (d.exponent >= 0) {
        const qsizetype intLen = d.exponent + 1;
        // Trailing zeros trimmed earlier are put back when they belong to the integer part: 1200
        // has digits "12" and intLen 4, giving "1200", while 1234.5 splits into "1234" and "5".
        if (digits.size() <= intLen) text += digits + QString(intLen - digits.size(), u'0');
        else text += digits.left(intLen) + u'.' + digits.mid(intLen);
    } else {
        // 0.00012 has exponent -4, so three zeros go between the point and "12".
        text += QStringLiteral("0.") + QString(-d.exponent - 1, u'0') + digits;
    }
    return text;
}

QString Str(double value) {
    QString text = CStr(value);
    // Str drops the leading zero and gives a non-negative number a leading blank: 0.5 gives " .5",
    // -0.5 gives "-.5" and 12 gives " 12".
    if (text.startsWith(QStringLiteral("-0."))) return u'-' + text.mid(2);
    if (text.startsWith(QStringLiteral("0."))) text.remove(0, 1);
    return text.startsWith(u'-') ? text : u' ' + text;
}

// --- Text to number ---------------------------------------------------------------------------

std::optional<double> ParseNumber(const QString& input) {
    // Unlike Val, the whole trimmed text must be a number: trailing characters, a bare exponent
    // mark or an overflowing value give an empty result.
    const QString text = input.trimmed();
    qsizetype pos = 0;
    auto at = [&](qsizetype i) { return i < text.size() ? text[i] : QChar(); };

    // A sign and a dollar sign in either order, blanks allowed after them ("$ 1,200", "- $5").
    bool negative = false, sawSign = false, sawDollar = false;
    for (;;) {
        const QChar c = at(pos);
        if ((c == u'-' || c == u'+') && !sawSign) {
            sawSign = true;
            negative = c == u'-';
        } else if (c == u'$' && !sawDollar) {
            sawDollar = true;
        } else {
            break;
        }
        ++pos;
        while (at(pos) == u' ' || at(pos) == u'\t') ++pos;
    }

    std::string intDigits, fracDigits;
    // A comma is skipped only between digits and after at least one digit, so "1,200" is 1200,
    // while ",5", "1,,2" and "12," fail.
    while (IsAsciiDigit(at(pos)) || (at(pos) == u',' && !intDigits.empty() && IsAsciiDigit(at(pos + 1)))) {
        if (text[pos] != u',') intDigits += static_cast<char>(text[pos].unicode());
        ++pos;
    }
    if (at(pos) == u'.') {
        ++pos;
        while (IsAsciiDigit(at(pos))) fracDigits += static_cast<char>(text[pos++].unicode());
    }
    if (intDigits.empty() && fracDigits.empty()) return std::nullopt;

    long long exponent = 0;
    if (at(pos) == u'e' || at(pos) == u'E') {
        ++pos;
        bool expNegative = false;
        if (at(pos) == u'-' || at(pos) == u'+') expNegative = text[pos++] == u'-';
        // "1e" is refused here, whereas Val reads it as 1.
        if (!IsAsciiDigit(at(pos))) return std::nullopt;
        while (IsAsciiDigit(at(pos))) exponent = SaturatingExponent(exponent, text[pos++].unicode() - u'0');
        if (expNegative) exponent = -exponent;
    }
    if (pos != text.size()) return std::nullopt;

    bool overflow = false;
    const double magnitude = DecimalToDouble(intDigits, fracDigits, exponent, overflow);
    // Underflow gives 0, or negative zero after a minus sign, rather than failing.
    if (overflow) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

// --- Number display formats -------------------------------------------------------------------

namespace {

// One section of a format. The minus sign is left out when the caller's section shows negatives
// its own way, e.g. "(#,##0.00)".
QString FormatSection(double value, const QList<FormatToken>& tokens, bool showMinus) {
    // first and last bound the run of digit positions and points. Everything before the run is
    // prefix text and everything after it is suffix text, so a comma or literal inside the run
    // belongs to the number.
    qsizetype first = -1, last = -1, point = -1;
    bool percent = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const auto kind = tokens[i].kind;
        if (IsPlaceholder(tokens[i]) || kind == FormatToken::Point) {
            if (first < 0) first = i;
            last = i;
        }
        if (kind == FormatToken::Point && point < 0) point = i;
        if (kind == FormatToken::Percent) percent = true;
    }

    QString prefix, suffix;
    for (qsizetype i = 0; i < (first < 0 ? tokens.size() : first); ++i) prefix += LiteralText(tokens[i]);
    if (first < 0) return prefix;  // no digit positions: the format is all text
    for (qsizetype i = last + 1; i < tokens.size(); ++i) suffix += LiteralText(tokens[i]);

    // Without a point, the whole run is the integer part and decimals stay 0; a comma anywhere in
    // the integer part turns on grouping by thousands.
    const qsizetype intEnd = point < 0 ? last + 1 : point;
    QList<FormatToken> intTokens, fracTokens;
    bool grouping = false;
    for (qsizetype i = first; i < intEnd; ++i) {
        if (tokens[i].kind == FormatToken::Comma) grouping = true;
        else intTokens.append(tokens[i]);
    }
    int decimals = 0;
    if (point >= 0) {
        for (qsizetype i = point + 1; i <= last; ++i) {
            fracTokens.append(tokens[i]);
            if (IsPlaceholder(tokens[i])) ++decimals;
        }
    }

    // A percent sign anywhere in the section multiplies by 100 through the decimal shift, so 0.25
    // with "0%" gives "25%".
    const std::string rounded = RoundedDigits(std::fabs(value), decimals, percent ? 2 : 0);
    const bool isZero = rounded.find_first_not_of('0') == std::string::npos;
    // The last `decimals` digits are the fraction. Leading zeros of the integer part are removed
    // so that only '0' positions put zeros back: 0 with "#" shows nothing before the point, while
    // 0 with "0" shows "0".
    QString intDigits = QString::fromLatin1(rounded.substr(0, rounded.size() - static_cast<size_t>(decimals)));
    const QString fracDigits = QString::fromLatin1(rounded.substr(rounded.size() - static_cast<size_t>(decimals)));
    while (intDigits.startsWith(u'0')) intDigits.remove(0, 1);

    // Integer part, filled from the right; '0' positions from the leftmost one on are always shown,
    // surplus digits go to the leftmost position.
    qsizetype placeholders = 0, leftmostZero = -1;
    for (const auto& t : intTokens) {
        if (t.kind == FormatToken::Zero && leftmostZero < 0) leftmostZero = placeholders;
        if (IsPlaceholder(t)) ++placeholders;
    }
    // The number of forced digits is the count of placeholders from the leftmost '0' on: "#,##0"
    // forces one digit and "000" forces three, so 5 shows as "005".
    const qsizetype minDigits = leftmostZero < 0 ? 0 : placeholders - leftmostZero;
    if (intDigits.size() < minDigits) intDigits.prepend(QString(minDigits - intDigits.size(), u'0'));

    QString intText;  // built reversed
    qsizetype used = 0;
    auto emitDigit = [&]() {
        if (grouping && used > 0 && used % 3 == 0) intText += u',';
        intText += intDigits[intDigits.size() - 1 - used];
        ++used;
    };
    qsizetype seen = 0;
    // Walking from the right, each placeholder takes one digit and the leftmost takes all that
    // remain, with a comma before every third digit: "#,##0.00" with 1234.5 emits 4, 3, 2, then a
    // comma and 1, giving "1,234.50".
    for (qsizetype i = intTokens.size() - 1; i >= 0; --i) {
        const auto& t = intTokens[i];
        if (!IsPlaceholder(t)) {
            QString lit = LiteralText(t);
            std::reverse(lit.begin(), lit.end());
            intText += lit;
            continue;
        }
        ++seen;
        if (seen == placeholders) {
            while (used < intDigits.size()) emitDigit();
        } else if (used < intDigits.size()) {
            emitDigit();
        }
    }
    // A section whose digit run holds only a point still shows all of its integer digits.
    if (placeholders == 0) {
        while (used < intDigits.size()) emitDigit();
    }
    std::reverse(intText.begin(), intText.end());

    // Fraction: every position gets its digit, then trailing zeros in '#' positions are dropped.
    struct Piece {
        QString text;
        bool optionalZero;
    };
    QList<Piece> frac;
    qsizetype fi = 0;
    for (const auto& t : fracTokens) {
        if (IsPlaceholder(t)) {
            const QChar digit = fracDigits[fi++];
            frac.append(Piece{QString(digit), t.kind == FormatToken::Hash && digit == u'0'});
        } else {
            frac.append(Piece{LiteralText(t), false});
        }
    }
    while (!frac.isEmpty() && frac.last().optionalZero) frac.removeLast();
    QString fracText;
    for (const auto& p : frac) fracText += p.text;

    // A value that rounds to zero shows no minus sign: -0.004 with "0.00" gives "0.00".
    QString result = (showMinus && value < 0 && !isZero) ? QStringLiteral("-") : QString();
    result += prefix + intText;
    if (!fracText.isEmpty()) result += u'.' + fracText;
    return result + suffix;
}

}  // namespace

// "positive;negative;zero" sections as the original had them; an empty or missing section falls back
// to the first.
QString FormatNumber(double value, const QString& format) {
    // An empty format and a non-finite value both fall back to the general form from CStr.
    if (format.isEmpty() || !std::isfinite(value)) return CStr(value);

    // Semicolons split the tokens into sections; a quoted or escaped semicolon is a literal and
    // does not split.
    QList<QList<FormatToken>> sections(1);
    for (const auto& t : TokenizeFormat(format)) {
        if (t.kind == FormatToken::Semicolon) sections.append(QList<FormatToken>());
        else sections.last().append(t);
    }
    // A section of its own shows a negative value without the automatic minus, so "0;(0)" formats
    // -5 as "(5)"; a zero uses the third section only when one is given and is not empty.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) return FormatSection(value, sections[1], false);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) return FormatSection(value, sections[2], false);
    return FormatSection(value, sections[0], true);
}

// --- Dates ------------------------------------------------------------------------------------

std::optional<QDate> ParseDate(const QString& input) {
    const QString text = input.trimmed();

    // The patterns are tried in this order, so "03/04/2005" is March 4 and "2005-03-04" is read
    // year first; the same separator must appear twice, so "3/4-2005" matches neither.
    static const QRegularExpression mdy(QStringLiteral("^([0-9]{1,2})([/-])([0-9]{1,2})\\2([0-9]{2}|[0-9]{4})$"));
    static const QRegularExpression ymd(QStringLiteral("^([0-9]{4})([/-])([0-9]{1,2})\\2([0-9]{1,2})$"));
    // "January 2, 2003", "Jan. 2 2003", "Jan-2-2003"
    static const QRegularExpression monthFirst(
        QStringLiteral("^([A-Za-z]+)\\.?\\s*-?\\s*([0-9]{1,2})(?:\\s*[-,]\\s*|\\s+)([0-9]{2}|[0-9]{4})$"));
    // "2 Jan 2003", "2-Jan-2003", "02-Jan-03", "2 January, 2003"
    static const QRegularExpression dayFirst(QStringLiteral("^([0-9]{1,2})\\s*-?\\s*([A-Za-z]+)\\.?\\s*[-,]?\\s*([0-9]{2}|[0-9]{4})$"));

    if (const auto m = mdy.match(text); m.hasMatch())
        return MakeDate(FullYear(m.captured(4)), m.captured(1).toInt(), m.captured(3).toInt());
    if (const auto m = ymd.match(text); m.hasMatch()) return MakeDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    if (const auto m = monthFirst.match(text); m.hasMatch()) {
        const int month = MonthFromName(m.captured(1));
        // A word that names no month ends the parse instead of trying the remaining patterns.
        if (month == 0) return std::nullopt;
        return MakeDate(FullYear(m.captured(3)), month, m.captured(2).toInt());
    }
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        const int month = MonthFromName(m.captured(2));
        if (month == 0) return std::nullopt;
        return MakeDate(FullYear(m.captured(3)), month, m.captured(1).toInt());
    }
    return std::nullopt;
}

QString FormatDateMDY(const QDate& date) {
    if (!date.isValid()) return {};
    // Four-digit year so that the text reads back as the same date.
    return QString::number(date.month()) + u'/' + QString::number(date.day()) + u'/' + Pad(date.year(), 4);
}

QString MediumDate(const QDate& date) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date.isValid()) return {};
    // The last two digits of the year, kept non-negative: 2 January 2003 gives "02-Jan-03".
    return Pad(date.day(), 2) + u'-' + QString::fromLatin1(months[date.month() - 1]) + u'-' + Pad(((date.year() % 100) + 100) % 100, 2);
}

QString ToIsoDate(const QDate& date) {
    if (!date.isValid()) return {};
    return Pad(date.year(), 4) + u'-' + Pad(date.month(), 2) + u'-' + Pad(date.day(), 2);
}

std::optional<QDate> FromIsoDate(const QString& text) {
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const auto m = iso.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern fixes the shape, and QDate rejects impossible days such as "2003-02-30".
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

// --- Windows-1252 -----------------------------------------------------------------------------

int AnsiCode(QChar c) {
    const char16_t u = c.unicode();
    // ASCII and 0xA0 to 0xFF have the same code points in both sets; only 0x80 to 0x9F need the
    // table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[static_cast<size_t>(i)] == u) return 0x80 + i;
    }
    // A character missing from the set becomes '?'.
    return '?';
}

QChar AnsiChar(int code) {
    // A code outside the byte range gives '?'.
    if (code < 0 || code > 255) return QChar(u'?');
    if (code >= 0x80 && code < 0xA0) return QChar(kCp1252High[static_cast<size_t>(code - 0x80)]);
    return QChar(static_cast<char16_t>(code));
}

QByteArray ToAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the BMP is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        // Each UTF-16 unit, or surrogate pair, gives exactly one byte.
        bytes.append(static_cast<char>(AnsiCode(c)));
    }
    return bytes;
}

QString FromAnsi(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    // Every byte maps to one character, so the decoding cannot fail.
    for (const char b : bytes) text += AnsiChar(static_cast<unsigned char>(b));
    return text;
}

QString DecodeText(const QByteArray& bytes) {
    // Stateless: a sequence cut off at the end counts as an error instead of waiting for more.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    // Any invalid or cut-off UTF-8 makes the whole input read as Windows-1252, so a stray byte
    // leaves no replacement characters, and plain ASCII reads the same either way.
    if (!utf8.hasError()) return decoded;
    return FromAnsi(bytes);
}

}  // namespace kv
