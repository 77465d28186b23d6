#pragma once
// The F25 tests' way into their hand-made files (tests/data) and into texts built in a test.

#include <gtest/gtest.h>

#include <QBuffer>
#include <ostream>

#include "records/fwd_f25.h"

namespace records {
inline void PrintTo(const F25Problem& p, std::ostream* os) {
    *os << "{fault " << static_cast<int>(p.fault) << ", line " << p.line << ", "
        << p.reason.toStdString() << "}";
}
}  // namespace records

namespace f25_test {

inline QString Data(const char* name) { return QStringLiteral(SUITE_TEST_DATA_DIR "/") + name; }

inline records::F25Survey ReadFixture(const char* name) {
    records::F25Survey s;
    records::F25Problem refusal;
    EXPECT_TRUE(records::ReadF25Survey(Data(name), s, &refusal)) << refusal.reason.toStdString();
    return s;
}

inline bool ReadText(const QByteArray& bytes, records::F25Survey& out,
                     records::F25Problem* refusal = nullptr) {
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return records::ReadF25Survey(b, out, refusal);
}

}  // namespace f25_test
