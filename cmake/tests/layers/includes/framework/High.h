#pragma once

// Includes nothing of the tree.
