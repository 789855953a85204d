// Replaced by the Qt framework layer.
