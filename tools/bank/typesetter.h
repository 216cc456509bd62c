#pragma once

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <string_view>
#include <vector>

namespace bank::source {

/// How a piece of print sits: body text, a bold label, raised, lowered, or a nuclide's mass and
/// charge numbers stacked.
enum class Role { Normal, Bold, Super, Sub, Stack };

/// A piece of print in one font.
struct Piece {
    QString text;  ///< A stack's upper number.
    Role role = Role::Normal;
    double width = 0;
    bool italic = false;  ///< A physical quantity's letter, printed in italics.
    QString lower;        ///< A stack's lower number.
};

/// An unbreakable stretch of print: one word, or words held together by a glued space.
struct Chunk {
    std::vector<Piece> pieces;
    double width = 0;
};

struct PlacedChunk {
    double x = 0;
    const Chunk* chunk = nullptr;
};

using Line = std::vector<PlacedChunk>;

/// Sets a teacher's marked-up text (see parseMarkup()) in the questions' type, `unit` source
/// pixels to a screen pixel: quantities in italics, powers raised, indices lowered, nuclides'
/// numbers stacked, lines filled as Russian print fills them.
class Typesetter {
  public:
    explicit Typesetter(double unit, double textPx);

    int fontPx() const { return normal_.pixelSize(); }
    double lineHeight() const { return lineHeight_; }
    double space() const { return space_; }
    double ascent() const;

    /// Words of a teacher's text; a leading bold label (the question's "7." or an option's "3)")
    /// when given.
    std::vector<Chunk> chunks(std::string_view text, const QString& label) const;

    /// Greedy filling of lines `width` wide; lines after the first start at `indent`.
    std::vector<Line> wrap(const std::vector<Chunk>& chunks, double width, double indent) const;

    /// Draws a line with its left edge at `left` and its baseline at `baseline`.
    void draw(QPainter& painter, const Line& line, double left, double baseline) const;

    /// The outline of a text on one line from (0, 0) on its baseline, and its width.
    QPainterPath path(std::string_view text, double& width) const;

    /// The pen that thickens the glyphs so that their thinnest strokes survive shrinking.
    QPen thickening() const;

  private:
    const QFont& fontOf(const Piece& piece) const;
    Piece measure(Piece piece) const;
    void addPiece(QPainterPath& path, const Piece& piece, double x, double baseline) const;
    std::vector<Chunk> glue(const std::vector<std::vector<Piece>>& words, bool labelled) const;

    double unit_;
    QFont normal_;
    QFont italic_;
    QFont bold_;
    QFont script_;
    QFont scriptItalic_;
    QFont index_;
    double lineHeight_ = 0;
    double space_ = 0;
};

}  // namespace bank::source
