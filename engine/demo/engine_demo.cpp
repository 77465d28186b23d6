// Prints the responses of a three-layer pavement under one standard wheel
// (0,56 MPa, radius 10,8 cm) with Portuguese labels and decimal commas.

#include <cstdio>
#include <string>

#include "engine/layered_elastic.h"

namespace {

std::string Comma(std::string s) {
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string Fmt(const char* pattern, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, v);
    return Comma(buf);
}

}  // namespace

int main() {
    LayerList layers;
    layers.count = 3;
    layers.layer[0].thickness = 10;
    layers.layer[0].modulus = 4500;
    layers.layer[0].poisson = 0.30;
    layers.layer[1].thickness = 20;
    layers.layer[1].modulus = 200;
    layers.layer[1].poisson = 0.35;
    layers.layer[2].modulus = 80;
    layers.layer[2].poisson = 0.40;

    LoadSet loads;
    loads.count = 1;
    loads.pressure = 0.56;
    loads.radius = 10.8;

    PositionList positions;
    const double xs[] = {0, 10.8, 15, 20};
    positions.count = 4;
    for (int i = 0; i < positions.count; ++i) positions.point[i].x = xs[i];

    DepthList depths;
    const double zs[] = {0, 10, 25};
    depths.count = 3;
    for (int i = 0; i < depths.count; ++i) depths.z[i] = zs[i];

    ResponseGrid grid;
    const int rc = SolveLinearElastic(loads, layers, positions, depths, grid, true);
    if (rc != 0) {
        std::printf("ERRO: %d\n", rc);
        return 1;
    }

    std::printf(
        "Estrutura: 10 cm (4500 MPa; 0,30) / 20 cm (200 MPa; 0,35) / subleito (80 MPa; 0,40)\n");
    std::printf("Carga: 0,56 MPa, raio 10,8 cm, centro em (0; 0)\n\n");
    std::printf("%8s %8s %11s %11s %11s %11s %11s %11s %11s\n", "x (cm)", "z (cm)", "σz (MPa)",
                "σx (MPa)", "σy (MPa)", "τxz (MPa)", "uX (cm)", "uZ (cm)", "εz");
    for (int j = 0; j < depths.count; ++j) {
        for (int m = 0; m < positions.count; ++m) {
            const PointResponse& r = grid.at[j][m];
            std::printf("%8s %8s %10s %10s %10s %10s %10s %10s %10s\n", Fmt("%.1f", xs[m]).c_str(),
                        Fmt("%.1f", zs[j]).c_str(), Fmt("%.4f", r.sigmaZ).c_str(),
                        Fmt("%.4f", r.sigmaX).c_str(), Fmt("%.4f", r.sigmaY).c_str(),
                        Fmt("%.4f", r.tauXZ).c_str(), Fmt("%.5f", r.uX).c_str(),
                        Fmt("%.5f", r.uZ).c_str(), Fmt("%.3e", r.epsZ).c_str());
        }
    }
    return 0;
}
