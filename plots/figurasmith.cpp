#include "figurasmith.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "formato.h"
#include "svg.h"

namespace {

using smith::Complesso;
using smith::dazeta;
using svg::cifre;
using svg::coord;
using svg::scritta;
using svg::segmento;

constexpr double kPi = std::numbers::pi;

// The page in its own units, as the envelope's figure, and the unit circle
// on it: Gamma = u + jv at (kX + kR u, kY - kR v).
constexpr double kLarghezza = 1080, kAltezza = 740;
constexpr double kX = 380, kY = 390, kR = 300;
constexpr double kDidascalia = 730;  // where the caption's lines begin

const std::string kGriglia = "stroke=\"#a0a0a0\" stroke-width=\"1\"";
const std::string kNero = "stroke=\"#000000\" stroke-width=\"1.5\"";
const std::string kLuogo = "stroke=\"#b00000\" stroke-width=\"2.5\"";
const std::string kRos = "stroke=\"#606060\" stroke-width=\"1.5\" stroke-dasharray=\"8 5\"";

double X(Complesso g) { return kX + kR * g.real(); }
double Y(Complesso g) { return kY - kR * g.imag(); }

std::string cerchio(const char* id, Complesso c, double rho, const std::string& stile) {
  if (!std::isfinite(rho)) return "";
  return std::string("<circle") + (id ? std::string(" id=\"") + id + "\"" : "") + " cx=\"" + coord(X(c)) +
         "\" cy=\"" + coord(Y(c)) + "\" r=\"" + coord(kR * rho) + "\" fill=\"none\" " + stile + "/>\n";
}

// Polylines through the points; one that cannot be drawn breaks the line.
std::string polilinee(const std::vector<Complesso>& punti) {
  std::string t, tratto;
  auto chiudi = [&] {
    if (!tratto.empty()) t += "<polyline points=\"" + tratto + "\"/>\n";
    tratto.clear();
  };
  for (const Complesso& g : punti) {
    if (!std::isfinite(X(g)) || !std::isfinite(Y(g))) {
      chiudi();
      continue;
    }
    if (!tratto.empty()) tratto += ' ';
    tratto += coord(X(g)) + ',' + coord(Y(g));
  }
  chiudi();
  return t;
}

// The arc of constant reactance x inside the unit circle: z = r + jx, r =
// tan t from 0 to infinity.
std::vector<Complesso> arco(double x) {
  constexpr int kPassi = 200;
  std::vector<Complesso> p;
  p.reserve(kPassi + 1);
  for (int k = 0; k < kPassi; ++k) p.push_back(dazeta({std::tan(kPi / 2 * k / kPassi), x}));
  p.emplace_back(1);
  return p;
}

constexpr double kValori[] = {0.2, 0.5, 1, 2, 5};

std::string griglia() {
  std::string t = "<g id=\"griglia\" fill=\"none\" " + kGriglia + ">\n";
  for (double r : kValori) t += cerchio(nullptr, {r / (1 + r), 0}, 1 / (1 + r), "");
  for (double x : kValori) t += polilinee(arco(x)) + polilinee(arco(-x));
  t += "</g>\n" + cerchio("cerchio-unitario", 0, 1, kNero);
  return t + "<g id=\"asse-reale\">" + segmento(X(-1), kY, X(1), kY, kNero) + "</g>\n";
}

// r along the real axis, x outside the rim where its arc meets it.
std::string valori() {
  std::string t = "<g id=\"valori\" font-size=\"13\" fill=\"#404040\">\n";
  for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) t += scritta(X(dazeta({r, 0})) + 3, kY - 5, "", cifre(r));
  for (double x : kValori) {
    for (double segno : {1.0, -1.0}) {
      const Complesso g = dazeta({0, segno * x});
      t += scritta(X(g) + 18 * g.real(), Y(g) - 14 * g.imag() + 5, "text-anchor=\"middle\"",
                   cifre(segno * x));
    }
  }
  return t + "</g>\n";
}

std::string punto(const char* id, Complesso g, const char* nome, double dy) {
  std::string t = std::string("<g id=\"") + id + "\" font-size=\"15\">\n";
  if (std::isfinite(X(g)) && std::isfinite(Y(g))) {
    t += "<circle cx=\"" + coord(X(g)) + "\" cy=\"" + coord(Y(g)) + "\" r=\"5\" fill=\"#000000\"/>\n";
    t += scritta(X(g) + 9, Y(g) + dy, "", nome);
  }
  return t + "</g>\n";
}

std::string numero(double v) { return formato::cifreoinfinito(v); }

std::string rettangolare(Complesso z) { return formato::rettangolare(z, formato::cifreoinfinito, " − j"); }

std::string didascalia(const smith::Carta& c) {
  const std::string righe[] = {
      "Carico (d = 0):",
      "zc = Zc/Zo = " + rettangolare(c.zc),
      "Ingresso (d = l = " + cifre(c.l) + " m):",
      "zi = Zi/Zo = " + rettangolare(c.zi),
      "Coefficiente di riflessione al carico:",
      "|Γ| = " + cifre(std::abs(c.gamma)) + ",  fase " + cifre(std::arg(c.gamma) * 180 / kPi) + "°",
      "ROS al carico = " + numero(c.roscarico),
      "ROS all'ingresso = " + numero(c.rosingresso),
      "Costanti:",
      "α = " + cifre(c.alfa) + " /m,  β = " + cifre(c.beta) + " rad/m",
  };
  std::string t = "<g id=\"didascalia\" font-size=\"16\">\n";
  double y = 110;
  for (const std::string& r : righe) {
    t += scritta(kDidascalia, y, "", r);
    y += r.back() == ':' ? 24 : 34;
  }
  return t + "</g>\n";
}

std::string legenda() {
  const double y = 560;
  std::string t = "<g id=\"legenda\" font-size=\"16\">\n";
  t += segmento(kDidascalia, y - 5, kDidascalia + 40, y - 5, kLuogo) +
       scritta(kDidascalia + 50, y, "", "Γ(d), dal carico al generatore");
  t += segmento(kDidascalia, y + 25, kDidascalia + 40, y + 25, kRos) +
       scritta(kDidascalia + 50, y + 30, "", "cerchio ROS, |Γ| = |Γ(0)|");
  return t + "</g>\n";
}

}  // namespace

std::string svgsmith(const smith::Carta& c) {
  std::string t = svg::apertura(kLarghezza, kAltezza, "Carta di Smith") +
                  scritta(kLarghezza / 2, 40, "font-size=\"24\" text-anchor=\"middle\"",
                          "Carta di Smith: il coefficiente di riflessione lungo la linea");
  t += griglia() + valori();
  t += "<g id=\"cerchio-ros\">" + cerchio(nullptr, 0, std::abs(c.gamma), kRos) + "</g>\n";
  t += "<g id=\"luogo\" fill=\"none\" " + kLuogo + ">\n" + polilinee(c.luogo) + "</g>\n";
  t += punto("carico", c.gamma, "carico", -8) + punto("ingresso", c.gammaingresso, "ingresso", 16);
  return t + didascalia(c) + legenda() + "</svg>\n";
}
