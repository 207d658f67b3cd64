#include "paramfile/o70_codec.h"
