"""Everything a picture recipe needs."""

from .atlas import Atlas, image
from .canvas import Canvas
from .output import place, read_json, write, write_json
from .paint import *
from .palette import *
from .plates import *
from .shapes import *
