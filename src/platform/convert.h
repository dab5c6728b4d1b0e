#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// Conversions between texts, numbers and dates, with the results the original platform gave.
namespace kv {

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped, reading stops at the
// first character that cannot continue the number, "&H" and "&O" prefixes read hex and octal, no
// number gives 0. Val("  12abc") == 12, Val("1 2") == 12, Val("3.5e2x") == 350, Val("abc") == 0.
double Val(const QString& text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);
// To a 16-bit signed integer, halves to even; AppError 6 "Overflow" outside -32768..32767.
int CInt(double value);
// To a 32-bit signed integer, halves to even; AppError 6 "Overflow" outside the range.
qint32 CLng(double value);
// A text that must be a number (IsNumeric), then CInt / CLng; AppError 13 "Type mismatch" otherwise.
int CInt(const QString& text);
qint32 CLng(const QString& text);

// A number as the original wrote it: up to 15 significant digits, no trailing zeros, "0.5" with its
// leading zero, exponent form ("1E+15", "1.5E-07") for very large or very small magnitudes.
QString CStr(double value);
// As CStr, but with a leading blank in place of a plus sign and without the zero before the point:
// Str(3) == " 3", Str(-3) == "-3", Str(0.5) == " .5".
QString Str(double value);

// Number recognition: optional blanks around, an optional sign, an optional "$", digits with commas
// between them in the integer part, an optional fraction and exponent. "12,500.00" -> 12500.
std::optional<double> ParseNumber(const QString& text);
inline bool IsNumeric(const QString& text) { return ParseNumber(text).has_value(); }

// Number display formats: "#,##0.00", "#,##0", "0.000", "0.00", "0", "$#,##0.00" and the like:
// literal prefix, digit grouping when the pattern has a comma, fixed decimals from the zeros after the
// point, halves rounded away from zero. An empty format gives CStr.
QString FormatNumber(double value, const QString& format);

// Dates as a person types them: M/D/YYYY, M-D-YYYY, M/D/YY (00-29 -> 2000s, 30-99 -> 1900s),
// YYYY-MM-DD, and a month spelled out or abbreviated ("January 2, 2003", "2 Jan 2003", "Jan 2 2003").
// Impossible days (2/30/2005) are refused. Blanks around are ignored.
std::optional<QDate> ParseDate(const QString& text);
inline bool IsDate(const QString& text) { return ParseDate(text).has_value(); }
QString FormatDateMDY(const QDate& date);        // "1/2/2003"
QString MediumDate(const QDate& date);           // "02-Jan-03"
QString ToIsoDate(const QDate& date);            // "2003-01-02"
std::optional<QDate> FromIsoDate(const QString& text);

// Windows-1252, the single-byte code page of the original files and the scrambler.
// Characters outside it become '?'.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
int AnsiCode(QChar c);            // 0..255, '?' (63) for characters outside the code page
QChar AnsiChar(int code);         // code 0..255
// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
QString DecodeText(const QByteArray& bytes);

}  // namespace kv
