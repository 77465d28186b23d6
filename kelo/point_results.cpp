#include "kelo/point_results.h"

#include "common/ptbr.h"
#include "kelo/kelo_texts.h"

namespace kelo {

namespace {
constexpr double kCmToMicrometre = 10000.0;
}

std::array<QString, kResultCount> FormatResults(const PointResponse& r) {
    const auto f = [](double v) { return ptbr::format("%f", v); };
    const auto e = [](double v) { return ptbr::format("%11.5e", v); };
    const auto u = [](double v) { return ptbr::format("%1.5f", v * kCmToMicrometre); };
    return {u(r.uX),      u(r.uY),      u(r.uZ),      f(r.sigmaX),    f(r.sigmaY),  f(r.sigmaZ),
            f(r.tauXY),   f(r.tauYZ),   f(r.tauXZ),   e(r.epsX),      e(r.epsY),    e(r.epsZ),
            e(r.gammaXY), e(r.gammaYZ), e(r.gammaXZ), f(r.sigma1),    f(r.sigma2),  f(r.sigma3),
            e(r.eps1),    e(r.eps2),    e(r.eps3),    f(r.octNormal), f(r.octShear)};
}

PointResponse Interpolate(const PointResponse& q0, const PointResponse& q1, double z0, double z1,
                          double z) {
    static constexpr double PointResponse::*kFields[kResultCount] = {
        &PointResponse::epsX,      &PointResponse::epsY,    &PointResponse::epsZ,
        &PointResponse::gammaXY,   &PointResponse::gammaXZ, &PointResponse::gammaYZ,
        &PointResponse::sigmaX,    &PointResponse::sigmaY,  &PointResponse::sigmaZ,
        &PointResponse::tauXY,     &PointResponse::tauXZ,   &PointResponse::tauYZ,
        &PointResponse::uX,        &PointResponse::uY,      &PointResponse::uZ,
        &PointResponse::sigma1,    &PointResponse::sigma2,  &PointResponse::sigma3,
        &PointResponse::eps1,      &PointResponse::eps2,    &PointResponse::eps3,
        &PointResponse::octNormal, &PointResponse::octShear};
    const double t = (z1 - z) / (z1 - z0);
    PointResponse out;
    for (auto m : kFields) out.*m = q1.*m + t * (q0.*m - q1.*m);
    return out;
}

bool IsRowErrorText(const QString& text) {
    const QString mark = T(TxtRowError).section(u'%', 0, 0);
    return text.startsWith(mark) && ptbr::readGridNumber(text.mid(mark.size())).has_value();
}

bool IsNearSurface(double z, double radius) { return z / radius < 0.199 && z > 0.01; }

}  // namespace kelo
