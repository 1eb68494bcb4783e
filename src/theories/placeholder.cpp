// replaced as the theories land
