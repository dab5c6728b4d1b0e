#pragma once
#include <QString>
#include <exception>

namespace kv {

// Error numbers the program branches on.
namespace err {
constexpr long Overflow = 6;
constexpr long TypeMismatch = 13;
constexpr long FileNotFound = 53;
constexpr long FileAlreadyExists = 58;
constexpr long PermissionDenied = 70;
constexpr long PathNotFound = 76;
constexpr long InvalidPicture = 481;
constexpr long PrinterError = 482;
constexpr long DialogCancelled = 32755;
constexpr long NoCurrentRecord = 3021;
constexpr long DatabaseFailure = -2147467259;   // E_FAIL: a missing or unusable database
constexpr long DeletedRow = -2147217864;
}  // namespace err

// A failure with the number and description shown in the program's standard error box.
class AppError : public std::exception {
public:
    AppError(long number, QString description, QString source = QString())
        : m_number(number), m_description(std::move(description)), m_source(std::move(source)), m_utf8(m_description.toUtf8()) {}
    long number() const { return m_number; }
    const QString& description() const { return m_description; }
    // Where the error arose: the database engine, or the program itself.
    QString source() const { return m_source.isEmpty() ? DefaultSource() : m_source; }
    static QString DefaultSource() { return QStringLiteral("Kinvault"); }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    long m_number;
    QString m_description;
    QString m_source;
    QByteArray m_utf8;
};

// The standard box: critical icon, OK, "<number> - <description>", titled as the caller says.
void ShowErrorBox(const AppError& e, const QString& title);
void ShowErrorBox(const std::exception& e, const QString& title);

}  // namespace kv
