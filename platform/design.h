#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// The kinds of control a window's design can hold.
enum class ControlKind { Label, Button, Edit, Panel, Frame, RadioButton, Image, CheckBox };

/// A design font: the sans face standing in for "MS Sans Serif" at a pixel height.
struct Font {
    int px = 11;
    bool bold = false;
    bool underline = false;
    std::uint32_t rgb = 0x000000;
};

/// A place in client coordinates of the parent, in pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A Windows bitmap file (24 bits or 1 bit a pixel, see BitmapFile), one compressed as a zlib
/// stream, or a JPEG file.
enum class PictureFormat { None, Bitmap, CompressedBitmap, Jpeg };

/// A picture carried in the executable: its file's bytes.
struct Picture {
    PictureFormat format = PictureFormat::None;
    std::span<const unsigned char> bytes;
    bool stretch = false;      ///< Always scale to the view, even when smaller.
    bool transparent = false;  ///< The bottom-left pixel's exact colour shows what lies beneath.
    /// Made ready to draw when the view is shown and let go when it is hidden, rather than held
    /// from the view's creation: for a window that shows one of many pictures at a time.
    bool whileShown = false;
};

/// One row of a window's design table. Rows are created in order; a later row lies above an
/// earlier.
struct ControlDesign {
    std::string name;
    ControlKind kind = ControlKind::Label;
    Rect place;
    std::string caption;
    Font font;
    bool visible = true;
    std::string parent;  ///< Empty: placed directly on the window.
    Picture picture;
    std::string accessibleName;
    std::string accessibleDescription;
    bool readOnly = false;  ///< A field the student can read and reach with Tab but not change.
    /// The frame whose caption names this control's group for a screen reader; the control stays
    /// in its place, one of its parent's own controls for every other purpose.
    std::string group;
    /// A label whose text breaks into lines at its width, between words, as well as at its line
    /// breaks; any other label's lines run on past its edge.
    bool wrap = false;
};

/// A menu item; top-level items have an empty parent.
struct MenuItemDesign {
    std::string name;
    std::string caption;
    bool visible = true;
    std::string parent;
};

/// A top-level window: client size below the menu bar, default font, controls and menu.
struct FormDesign {
    std::string name;
    std::string caption;
    int clientWidth = 0;
    int clientHeight = 0;
    /// A fixed window cannot be resized by dragging, but can be minimised and maximised.
    bool resizable = false;
    /// Where each window has a task-bar entry of its own: whether this one has. The program's
    /// windows are one application on the task bar, so a window shown beside another has none.
    bool onTaskBar = true;
    Font font;
    std::vector<MenuItemDesign> menu;
    std::vector<ControlDesign> controls;
    std::vector<std::string>
        tabOrder;  ///< Focus chain; the first holds the focus when first shown.
};

}  // namespace platform
