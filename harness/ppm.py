"""Screenshots as ImageMagick's `import` writes them: 8-bit binary PPM (P6)."""
import subprocess


class Picture:
    """The pixels of one PPM image; at(x, y) gives (red, green, blue)."""

    def __init__(self, data):
        fields, pos = [], 0
        while len(fields) < 4:  # P6, width, height, maxval; import writes no comments
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise RuntimeError("expected an 8-bit PPM picture")
        self.width, self.height = int(fields[1]), int(fields[2])
        # Exactly one blank follows the header; the pixels may start with blank-like bytes.
        self.pixels = data[pos + 1:]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def hex_at(self, x, y):
        return "#%02X%02X%02X" % self.at(x, y)


def read_file(path):
    with open(path, "rb") as f:
        return Picture(f.read())


def window_picture(window):
    """A screenshot of one X window, taken now."""
    return Picture(subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                                  capture_output=True, check=True).stdout)
